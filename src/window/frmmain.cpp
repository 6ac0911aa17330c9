#include "window/frmmain.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "toolkit/toolkit.h"
#include "window/announcer.h"
#include "window/bgrcolor.h"
#include "window/colorwords.h"
#include "window/helptextfit.h"
#include "window/itemlists.h"
#include "window/itempanel.h"
#include "window/lazyicon.h"
#include "window/legibility.h"
#include "window/linereader.h"
#include "window/previewwindow.h"
#include "window/recentfiles.h"
#include "window/returnpress.h"
#include "window/settingswords.h"
#include "window/systemenvironment.h"
#include "window/twips.h"
#include "window/usertext.h"
#include "window/windowaccessible.h"
#include "window/windowface.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace pigmara
{

namespace
{

// The client area in twips, without the later items' list.
constexpr int WindowWidth = 7395;
constexpr int WindowHeight = 8640;

} // namespace

frmMain::frmMain(Toolkit &toolkit, QWidget *parent) : frmMain(toolkit, nullptr, parent)
{
}

frmMain::frmMain(Toolkit &toolkit, WindowEnvironment &environment, QWidget *parent)
    : frmMain(toolkit, &environment, parent)
{
}

frmMain::frmMain(Toolkit &toolkit, WindowEnvironment *given, QWidget *parent)
    : QWidget(parent), m_toolkit(toolkit),
      m_ownEnvironment(given ? nullptr : std::make_unique<SystemEnvironment>()),
      m_environment(given ? *given : *m_ownEnvironment), m_fileChoices(m_environment)
{
    createControls();
    createActions();
    createCommandMenu();
    connectHandlers();
    startUp();
    enableCommands();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    installWindowAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(UserText::windowTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(WindowWidth), px(WindowHeight));

    setFont(windowFace(font()));
    setAcceptDrops(true); // a colour file, a sakura.ini or a theme dropped is opened

    // The item labels come first, so Tab reaches the lists before the commands.
    m_itemLists = new ItemLists(this);

    m_openButton = place<QPushButton>(this, "cmdOpen", 4320, 120, 3015, 375);
    m_openButton->setText(UserText::openButton());

    m_panel = place<ItemPanel>(this, "Frame1", 4320, 600, 3015, 2775);

    m_overwriteButton = place<QPushButton>(this, "cmdUpdate", 4320, 3480, 3015, 375);
    m_overwriteButton->setText(UserText::overwriteButton());

    m_helpText = place<QLabel>(this, "Label1", 4320, 3960, 3015, 3735);
    m_helpText->setTextFormat(Qt::PlainText);
    m_helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpText->setWordWrap(true);
    m_helpText->setFrameShape(QFrame::Box);
    m_helpText->setFrameShadow(QFrame::Plain);
    m_helpText->setAutoFillBackground(true);
    QPalette white = m_helpText->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_helpText->setPalette(white);
    // A stop of the Tab order, so that a screen reader reaches it and reads it line by line;
    // it draws no focus.
    m_helpText->setFocusPolicy(Qt::TabFocus);
    new LineReader(m_helpText, UserText::helpName());

    auto *typeCaption = place<QLabel>(this, "Label2", 4320, 7837, 450, 180);
    typeCaption->setText(UserText::typeLabel());
    typeCaption->adjustSize();
    m_typeList = place<QComboBox>(this, "cboType", 4800, 7777, 1935, 300);
    m_typeList->setEditable(false);
    typeCaption->raise(); // its caption reaches under the type list's left edge
    typeCaption->setBuddy(m_typeList);
    m_openSettingsButton = place<QPushButton>(this, "cmdOpenIni", 6720, 7800, 615, 255);
    m_openSettingsButton->setText(UserText::openSettingsButton());
    m_writeTypeButton = place<QPushButton>(this, "cmdColorToSakura", 4320, 8160, 3015, 375);
    m_writeTypeButton->setText(UserText::writeTypeButton());

    m_rightSide = {m_openButton, m_panel,    m_overwriteButton,    m_helpText,
                   typeCaption,  m_typeList, m_openSettingsButton, m_writeTypeButton};

    for (QPushButton *button : {m_openButton, m_overwriteButton, m_writeTypeButton})
        nameFromCaption(button);
    for (QPushButton *button : findChildren<QPushButton *>())
        pressOnReturn(button);
    m_announcer = new Announcer(this); // last, after every control a screen reader goes through
}

// The window's start-up, run once before any click.
void frmMain::startUp()
{
    // Read only when first drawn: the first frame does not show it.
    setWindowIcon(lazyIcon(QStringLiteral(":/BIKE"), "XPM", QSize(32, 32)));
    m_helpText->setText(UserText::helpText());
    fitTextToLabel(m_helpText);
    LineReader::of(m_helpText)->setLines(UserText::helpSpokenText().split(u'\n'));
}

QString frmMain::colFile() const
{
    const ColorSource &source = m_session.source();
    return source.isColorFile() ? source.path() : QString();
}

void frmMain::showLoadedColorFile(const QString &path, const ColorTable &table)
{
    takeLoaded(LoadedColors{table, ColorSource::colorFile(path), {}, false});
}

void frmMain::takeLoaded(LoadedColors loaded)
{
    // The panel shows the last item before item 1 is selected, and that click stores it back:
    // item 35 comes back as the panel gives it ("01" as "1"), as part of the load.
    const int last = ColorItems::Count;
    if (attempt([&] { m_panel->setRecord(last, loaded.table(last)); })) {
        const ColorRec shown = m_panel->record();
        if (shown != loaded.table(last)) {
            loaded.table(last) = shown;
            loaded.table.setPresent(last, true);
        }
    }
    m_session.take(loaded);
    if (loaded.source.isColorFile())
        m_fileChoices.colorFileUsed(loaded.source.path());
    m_panel->setEditable(true);
    m_curItem = ItemNumber(last); // the panel shows it now
    // The later items' list shows with colours that hold any of them.
    showLaterItems(m_session.colors().hasLaterItems());
    drawItemLabels();
    m_itemLists->select(last);
    selectItem(1);
    showEditState();
    say(UserText::loadedAnnouncement(editedName()));
    restorePreview(); // as the last run left it, once there are colours to show
}

void frmMain::tellLoadNotes(const QString &absent, const LoadedColors &loaded)
{
    // How the editor reads a file is told once a run: opened again, it reads as it did.
    const QString place = loaded.source.path() + u'\n' + QString::number(loaded.source.type());
    const bool told = m_readingNoted.contains(place);
    m_readingNoted.insert(place);
    const QString text =
        told ? UserText::loadNotes(absent, {}, false)
             : UserText::loadNotes(absent, loaded.readOtherwise, loaded.importRefusesHeader);
    if (!text.isEmpty())
        message(text, MsgButtons::Ok, MsgIcon::Information);
}

void frmMain::showTypeList(const QString &path, const QStringList &names)
{
    m_session.takeSettings(path, names);
    enableCommands();
    m_typeList->clear();
    for (int n = 0; n < names.size(); ++n)
        m_typeList->insertItem(n, names[n]); // position n is type n, an empty name included
    m_typeList->setCurrentIndex(0);
    say(UserText::typesListedAnnouncement(int(names.size()), QFileInfo(path).fileName()));
}

void frmMain::drawItemLabels()
{
    m_itemLists->drawAll(m_session.colors());
    showInPreview(); // once for them all
}

void frmMain::showChangedColors(const ColorTable &before)
{
    if (m_session.colors().hasLaterItems())
        showLaterItems(true); // as a load shows them; a list shown by hand stays
    drawItemLabels();
    const int n = m_curItem;
    if (ColorItems::isItemNumber(n) && (before(n) != m_session.colors()(n) ||
                                        before.isPresent(n) != m_session.colors().isPresent(n)))
        attempt([&] { showItemSetting(n); });
}

bool frmMain::writeBack(const QString &place,
                        const std::function<WriteResult(ColorSession::BothChanged)> &write,
                        const QString &report)
{
    const ColorTable before = m_session.colors();
    WriteResult result;
    if (!attempt([&] { result = write(ColorSession::BothChanged::Ask); }))
        return false;
    if (!result.written && !result.bothChanged.isEmpty()) {
        if (message(
                UserText::confirmOverBothSides(place, SettingsWords::bothSides(result.bothSides)),
                MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgResult::Yes)
            return false; // nothing written, every edit here kept
        if (!attempt([&] { result = write(ColorSession::BothChanged::WriteOurs); }))
            return false;
    }
    showChangedColors(before);
    showEditState();
    if (result.written) {
        QString text = report;
        if (!result.keptInFile.isEmpty()) {
            QStringList names;
            for (const ChangedWrite::BothSides &item : std::as_const(result.keptInFile))
                names << UserText::itemName(item.item);
            text += QStringLiteral("\r\n\r\n") + UserText::keptInFileAfterWrite(names);
        }
        message(text);
    }
    return result.written;
}

void frmMain::showLaterItems(bool shown)
{
    if (shown == m_itemLists->laterShown())
        return;
    if (!shown && ColorItems::isLater(m_curItem))
        selectItem(1); // the panel is stored into the later item first, as a click does
    const int before = m_itemLists->addedWidth();
    m_itemLists->setLaterShown(shown);
    const int width = m_itemLists->addedWidth() - before;
    for (QWidget *w : std::as_const(m_rightSide))
        w->move(w->x() + width, w->y());
    setFixedSize(px(WindowWidth) + m_itemLists->addedWidth(), px(WindowHeight));
    m_actions.showLaterItems->setChecked(shown);
}

void frmMain::showItemSetting(int n)
{
    m_panel->setRecord(n, m_session.colors()(n));
    m_itemLists->select(n); // the item in the panel is the one framed in the list
    showPanelName();
    enableCommands(); // the colours the editor uses for it
}

bool frmMain::panelUnstored() const
{
    const int n = m_curItem;
    if (!ColorItems::isItemNumber(n) || m_panel->itemNumber() != n)
        return false;
    return EditorValue::editorForm(m_panel->record()) !=
           EditorValue::editorForm(m_session.colors()(n));
}

void frmMain::showPanelName()
{
    const int n = m_panel->itemNumber();
    const QString name = ColorItems::isItemNumber(n)
                             ? UserText::panelName(UserText::itemName(n), panelUnstored())
                             : QString();
    if (m_panel->accessibleName() != name)
        m_panel->setAccessibleName(name);
}

void frmMain::say(const QString &text)
{
    m_announcer->say(text);
}

void frmMain::storePanel(ColorSession::Store how, bool tell)
{
    const int n = m_curItem;
    m_panel->takeTypedColors(); // what is not a colour is refused and the last colour stays
    const bool known = ColorItems::isItemNumber(n);
    const ColorRec before = known ? m_session.colors()(n) : ColorRec{};
    const bool wasPresent = known && m_session.colors().isPresent(n);
    // A colour text that is not a colour is stored and reported; its label is drawn up to it.
    attempt([&] { m_session.store(n, m_panel->record(), how); });
    if (known)
        m_itemLists->draw(m_session.colors(), n);
    showInPreview();
    showEditState();
    showPanelName();
    if (tell && known &&
        (m_session.colors()(n) != before || m_session.colors().isPresent(n) != wasPresent))
        say(UserText::storedAnnouncement(UserText::itemName(n)));
}

void frmMain::selectItem(int n)
{
    if (!ColorItems::isItemNumber(m_curItem))
        return; // nothing to edit before colours are loaded
    // The item being left; a failure is shown and the click goes on.
    storePanel(ColorSession::Store::KeepsUneditedAbsent);
    // On a failure the panel still shows the item left, so it stays selected.
    if (attempt([&] { showItemSetting(n); }))
        m_curItem = ItemNumber(n);
    showInPreview(); // the panel may show another item now
}

// Changes only the panel's text: the record and the label follow when the panel is stored.
void frmMain::pickColor(ColorSession::Field field)
{
    if (!m_panel->takeTypedColors())
        return;
    // The dialog starts at what the text reads as; a cancel leaves that colour.
    const QColor start = dialogStartOf(m_panel->colorText(field));
    const QString fieldName = field == ColorSession::Field::FontColor ? UserText::fontColorLabel()
                                                                      : UserText::backColorLabel();
    const QString title = UserText::colorDialogTitle(UserText::itemName(m_curItem), fieldName);
    std::optional<QColor> chosen;
    if (!attempt([&] { chosen = m_toolkit.chooseColor(start, title); }))
        return;
    // Also after a cancel: the text is then normalised.
    m_panel->setColorText(field, textOfColor(chosen.value_or(start)));
    if (chosen)
        say(UserText::colorSetAnnouncement(fieldName, ColorWords::spoken(*chosen)));
}

// Gives every record the panel's colour; the selection and the panel stay.
void frmMain::unifyColor(ColorSession::Field field)
{
    const bool byMouse = m_panel->takeUnifyMouseClick(field);
    if (!m_panel->takeTypedColors())
        return;
    const QString text = m_panel->colorText(field);
    const QString fieldName = field == ColorSession::Field::FontColor ? UserText::fontColorLabel()
                                                                      : UserText::backColorLabel();
    // One key too many must not recolour every item: the keyboard and the menu ask first.
    if (!byMouse) {
        const QString color = ColorWords::spoken(dialogStartOf(text));
        if (message(UserText::confirmUnify(fieldName, color), MsgButtons::YesNoDefaultNo,
                    MsgIcon::Warning) != MsgResult::Yes)
            return;
    }
    const auto lowItems = [this] {
        QList<std::pair<int, double>> low;
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            if (const std::optional<double> ratio = Legibility::lowContrast(m_session.colors(), n))
                low.append({n, *ratio});
        return low;
    };
    const QList<std::pair<int, double>> lowBefore = lowItems();
    const bool unified = attempt([&] { m_session.unify(field, text); });
    drawItemLabels();
    showEditState();
    showPanelName();
    if (!unified)
        return;
    say(UserText::unifiedAnnouncement(fieldName));
    // The items the unify left hard to read, that were not so before.
    QStringList lines;
    for (const auto &[n, ratio] : lowItems()) {
        const bool before = std::any_of(lowBefore.begin(), lowBefore.end(),
                                        [n = n](const auto &item) { return item.first == n; });
        if (!before && (!ColorItems::isLater(n) || m_itemLists->laterShown()))
            lines << UserText::lowContrastLine(UserText::itemName(n), ratio);
    }
    if (!lines.isEmpty())
        message(UserText::unifyLeavesLowContrast(lines), MsgButtons::Ok, MsgIcon::Warning);
}

std::optional<QString> frmMain::chooseFile(FileChoices::Kind kind)
{
    const FileDialog dialog = m_fileChoices.dialog(kind);
    std::optional<QString> chosen;
    const bool shown = attempt([&] {
        chosen = kind == FileChoices::Kind::SavedColorFile ? m_toolkit.saveFile(dialog)
                                                           : m_toolkit.openFile(dialog);
    });
    if (!shown)
        return std::nullopt; // the choice stays as it was
    if (chosen)
        chosen = ColorSession::fileNamed(*chosen); // a name's own bytes, which the dialog lost
    m_fileChoices.take(kind, chosen);
    return chosen;
}

bool frmMain::hasUnwrittenEdits() const
{
    return ColorItems::isItemNumber(m_curItem)
               ? m_session.hasUnwrittenEdits(m_curItem, m_panel->record())
               : m_session.hasUnwrittenEdits();
}

bool frmMain::settleUnwritten(const QString &then)
{
    if (!hasUnwrittenEdits())
        return true;
    switch (message(UserText::confirmSaveUnwritten(then), MsgButtons::SaveDiscardCancel)) {
    case MsgResult::Discard:
        return true;
    case MsgResult::Save:
        return overwriteColorFile(false); // written, or the command ends with the edits here
    default:
        return false;
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!settleUnwritten(UserText::thenClose())) {
        event->ignore();
        return;
    }
    event->accept();
    keepPreviewState();
    if (m_preview)
        m_preview->close(); // it goes with the main window
}

MsgResult frmMain::message(const QString &text, MsgButtons buttons, MsgIcon icon)
{
    return m_toolkit.MsgBox(UserText::windowTitle(), text, buttons, icon);
}

void frmMain::tellPutBackFiles()
{
    for (const QString &path : ColorSession::takePutBackFiles())
        message(UserText::putBack(path), MsgButtons::Ok, MsgIcon::Information);
}

void frmMain::showFailure(const QString &description)
{
    const QString text = description.isEmpty() ? UserText::unexpectedFailure() : description;
    message(text, MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace pigmara
