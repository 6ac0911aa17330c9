// The window's wiring: what each button and item label does, and the context menu of every
// command of the buttons and of the ones that have no button, each with its keyboard shortcut.
#include "window/frmmain.h"

#include "model/colortext.h"
#include "model/editorvalue.h"
#include "window/bgrcolor.h"
#include "window/colorwords.h"
#include "window/commandmenu.h"
#include "window/itemlists.h"
#include "window/itempanel.h"
#include "window/usertext.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>

namespace pigmara
{

namespace
{

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

} // namespace

void frmMain::connectHandlers()
{
    using Field = ColorSession::Field;
    connect(m_itemLists, &ItemLists::clicked, this, &frmMain::selectItem);
    connect(m_cmdOpen, &QPushButton::clicked, this, &frmMain::openColorFile);
    connect(m_cmdUpdate, &QPushButton::clicked, this, [this] { overwriteColorFile(); });
    connect(m_cmdOpenIni, &QPushButton::clicked, this, &frmMain::openSettingsFile);
    connect(m_cmdColorToSakura, &QPushButton::clicked, this, &frmMain::writeIntoType);
    connect(m_panel->storeButton(), &QPushButton::clicked, this,
            [this] { storePanel(ColorSession::Store::AddsAbsentItem); });
    for (const Field field : {Field::FontColor, Field::BackColor}) {
        connect(m_panel->pickButton(field), &QPushButton::clicked, this,
                [this, field] { pickColor(field); });
        connect(m_panel->unifyButton(field), &QPushButton::clicked, this,
                [this, field] { unifyColor(field); });
    }
    // The preview and the panel's name follow the panel as it is edited, before it is stored.
    connect(m_panel, &ItemPanel::edited, this, [this] {
        showInPreview();
        showPanelName();
        showEditState(); // the title's mark counts the panel too
    });
    connect(m_panel, &ItemPanel::typedColorConverted, this, [this](Field field) {
        const bool font = field == Field::FontColor;
        const ColorRec read =
            EditorValue::editorForm(ColorRec{{}, {}, {}, m_panel->colorText(field), {}});
        say(UserText::colorSetAnnouncement(
            font ? UserText::fontColorLabel() : UserText::backColorLabel(),
            ColorWords::spoken(toQColor(ColorText::colorValue(read.FontColor)))));
    });
    connect(m_panel, &ItemPanel::colorTextRefused, this, [this](const QString &typed) {
        message(UserText::colorTextRefused(typed), MsgButtons::Ok, MsgIcon::Critical);
    });
}

void frmMain::createCommandMenu()
{
    m_commandMenu = new CommandMenu(this);
    m_commandMenu->setName(UserText::commandMenuName());
    connect(m_commandMenu, &CommandMenu::opened, this,
            [this] { say(UserText::commandMenuName()); });
    CommandMenu &menu = *m_commandMenu;
    using Field = ColorSession::Field;
    // A button's command is its click: it does what the button does, and nothing while the
    // button is disabled.
    const auto button = [&menu](const char *name, const QString &text,
                                const QList<QKeySequence> &keys, QPushButton *control) {
        menu.addCommand(name, text, keys, control, [control] { control->click(); });
    };

    button("mnuOpen", UserText::openCommand(), {ctrl(Qt::Key_O)}, m_cmdOpen);
    menu.addCommand("mnuLoadTheme", UserText::themeCommand(), {ctrlShift(Qt::Key_O)}, m_cmdOpen,
                    [this] { loadTheme(); });
    button("mnuUpdate", UserText::overwriteCommand(), {ctrl(Qt::Key_S)}, m_cmdUpdate);
    menu.addCommand("mnuSaveAs", UserText::saveAsCommand(), {ctrlShift(Qt::Key_S)}, m_cmdUpdate,
                    [this] { saveColorFileAs(); });
    menu.addSeparator();
    // Greyed and named by showEditState as the colours change.
    m_mnuUndo = menu.addCommand("mnuUndo", UserText::undoCommand(std::nullopt), {ctrl(Qt::Key_Z)},
                                nullptr, [this] { undoChange(); });
    m_mnuRedo = menu.addCommand("mnuRedo", UserText::redoCommand(std::nullopt),
                                {ctrlShift(Qt::Key_Z), ctrl(Qt::Key_Y)}, nullptr,
                                [this] { redoChange(); });
    m_mnuUndo->setEnabled(false);
    m_mnuRedo->setEnabled(false);
    button("mnuSetColor", UserText::storeCommand(), {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)},
           m_panel->storeButton());
    button("mnuFontColor", UserText::pickFontColorCommand(), {ctrl(Qt::Key_T)},
           m_panel->pickButton(Field::FontColor));
    button("mnuBackColor", UserText::pickBackColorCommand(), {ctrl(Qt::Key_B)},
           m_panel->pickButton(Field::BackColor));
    button("mnuFontColorAll", UserText::unifyFontColorCommand(), {ctrlShift(Qt::Key_T)},
           m_panel->unifyButton(Field::FontColor));
    button("mnuBackColorAll", UserText::unifyBackColorCommand(), {ctrlShift(Qt::Key_B)},
           m_panel->unifyButton(Field::BackColor));
    menu.addSeparator();
    button("mnuOpenIni", UserText::openSettingsCommand(), {ctrl(Qt::Key_I)}, m_cmdOpenIni);
    menu.addCommand("mnuLoadType", UserText::loadTypeCommand(), {ctrl(Qt::Key_L)}, m_cboType,
                    [this] { loadTypeColors(); });
    button("mnuColorToSakura", UserText::writeTypeCommand(), {ctrl(Qt::Key_D)},
           m_cmdColorToSakura);
    menu.addCommand("mnuColorToAllTypes", UserText::writeAllTypesCommand(), {ctrlShift(Qt::Key_D)},
                    m_cmdColorToSakura, [this] { writeIntoAllTypes(); });
    menu.addCommand("mnuPutBack", UserText::putBackCommand(), {ctrlShift(Qt::Key_K)}, nullptr,
                    [this] { putBackWrite(); });
    menu.addSeparator();
    menu.addCommand("mnuPreview", UserText::previewCommand(), {ctrl(Qt::Key_P)},
                    m_panel->storeButton(), [this] { openPreview(); });
    // Shows or hides the later items for any colours, so one can be added to a 1.x file.
    m_showLaterAction =
        menu.addCommand("mnuShowLaterItems", UserText::showLaterItemsCommand(), {ctrl(Qt::Key_E)},
                        nullptr, [this] { showLaterItems(!m_itemLists->laterShown()); });
    m_showLaterAction->setCheckable(true);
    m_showLaterAction->setChecked(m_itemLists->laterShown());
    menu.addSubmenu("mnuRecent", UserText::recentFilesCommand(),
                    [this](QMenu *submenu) { fillRecentMenu(submenu); });
    menu.addSeparator();
    menu.addCommand("mnuClose", UserText::closeCommand(), {ctrl(Qt::Key_Q)}, nullptr,
                    [this] { close(); });
}

} // namespace pigmara
