// The window's commands: each action with its text, shortcuts and handler, the buttons that show
// them, the context menu that lists them, and when each can run. Then the wiring of what is no
// command: the item labels and the panel's edits.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "window/actionbutton.h"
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

// With Qt::Key_S this gives Ctrl+S. The result is a whole key sequence rather than a bare key,
// because the command helper in createActions takes a list of sequences for each action.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

} // namespace

// Fills m_actions, which createCommandMenu and enableCommands read, so it has to run before both.
// It also calls into m_itemLists and m_panel and hands over the window's buttons, so those have to
// exist before this runs.
void frmMain::createActions()
{
    using Field = ColorSession::Field;
    // Builds one command completely: the action belongs to the window, its object name is the
    // given Latin-1 name, and run is called whenever it is triggered, by shortcut, menu or button
    // alike. The handlers take no argument; Qt drops the checked flag that triggered carries.
    const auto command = [this](const char *name, const QString &text,
                                const QList<QKeySequence> &keys, auto run) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action); // its shortcut works in the whole window
        return action;
    };
    // A reference, not a copy: the assignments below fill the member itself.
    Actions &a = m_actions;
    a.open = command("mnuOpen", UserText::openCommand(), {ctrl(Qt::Key_O)},
                     [this] { openColorFile(); });
    a.loadTheme = command("mnuLoadTheme", UserText::themeCommand(), {ctrlShift(Qt::Key_O)},
                          [this] { loadTheme(); });
    a.overwrite = command("mnuUpdate", UserText::overwriteCommand(), {ctrl(Qt::Key_S)},
                          [this] { overwriteColorFile(); });
    a.saveAs = command("mnuSaveAs", UserText::saveAsCommand(), {ctrlShift(Qt::Key_S)},
                       [this] { saveColorFileAs(); });
    // With nullopt the text names no change yet; enableCommands sets it again from the session's
    // history. The member pointer passed here is also what stepHistory compares to tell an undo
    // from a redo.
    a.undo = command("mnuUndo", UserText::undoCommand(std::nullopt), {ctrl(Qt::Key_Z)},
                     [this] { stepHistory(&ColorSession::undo); });
    // Both sequences trigger the redo. Qt treats the first of the list as the primary one and
    // shows that in menus, here Ctrl+Shift+Z, so the order matters.
    a.redo = command("mnuRedo", UserText::redoCommand(std::nullopt),
                     {ctrlShift(Qt::Key_Z), ctrl(Qt::Key_Y)},
                     [this] { stepHistory(&ColorSession::redo); });
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are listed.
    // The explicit store passes AddsAbsentItem, whereas stepHistory stores the panel with
    // KeepsUneditedAbsent before it moves.
    a.store = command("mnuSetColor", UserText::storeCommand(),
                      {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)},
                      [this] { storePanel(ColorSession::Store::AddsAbsentItem); });
    a.pickFontColor = command("mnuFontColor", UserText::pickFontColorCommand(), {ctrl(Qt::Key_T)},
                              [this] { pickColor(Field::FontColor); });
    a.pickBackColor = command("mnuBackColor", UserText::pickBackColorCommand(), {ctrl(Qt::Key_B)},
                              [this] { pickColor(Field::BackColor); });
    a.unifyFontColor = command("mnuFontColorAll", UserText::unifyFontColorCommand(),
                               {ctrlShift(Qt::Key_T)}, [this] { unifyColor(Field::FontColor); });
    a.unifyBackColor = command("mnuBackColorAll", UserText::unifyBackColorCommand(),
                               {ctrlShift(Qt::Key_B)}, [this] { unifyColor(Field::BackColor); });
    a.openSettings = command("mnuOpenIni", UserText::openSettingsCommand(), {ctrl(Qt::Key_I)},
                             [this] { openSettingsFile(); });
    a.loadType = command("mnuLoadType", UserText::loadTypeCommand(), {ctrl(Qt::Key_L)},
                         [this] { loadTypeColors(); });
    a.writeType = command("mnuColorToSakura", UserText::writeTypeCommand(), {ctrl(Qt::Key_D)},
                          [this] { writeIntoType(); });
    a.writeAllTypes = command("mnuColorToAllTypes", UserText::writeAllTypesCommand(),
                              {ctrlShift(Qt::Key_D)}, [this] { writeIntoAllTypes(); });
    a.putBack = command("mnuPutBack", UserText::putBackCommand(), {ctrlShift(Qt::Key_K)},
                        [this] { putBackWrite(); });
    a.preview = command("mnuPreview", UserText::previewCommand(), {ctrl(Qt::Key_P)},
                        [this] { openPreview(); });
    // Shows or hides the later items for any colours, so one can be added to a 1.x file.
    a.showLaterItems =
        command("mnuShowLaterItems", UserText::showLaterItemsCommand(), {ctrl(Qt::Key_E)},
                [this] { showLaterItems(!m_itemLists->laterShown()); });
    // Triggering a checkable action flips its check mark by itself, while the handler flips the
    // state held by m_itemLists.
    a.showLaterItems->setCheckable(true);
    // The mark and the lists must start out equal, or each trigger would leave them opposite.
    // setChecked emits toggled but not triggered, so the handler does not run here.
    a.showLaterItems->setChecked(m_itemLists->laterShown());
    a.close =
        command("mnuClose", UserText::closeCommand(), {ctrl(Qt::Key_Q)}, [this] { close(); });

    // The buttons are views of their commands.
    showAsButton(a.open, m_openButton);
    showAsButton(a.overwrite, m_overwriteButton);
    showAsButton(a.openSettings, m_openSettingsButton);
    showAsButton(a.writeType, m_writeTypeButton);
    // These buttons belong to the panel, which hands out one for each field; the actions stay the
    // window's own.
    showAsButton(a.store, m_panel->storeButton());
    showAsButton(a.pickFontColor, m_panel->pickButton(Field::FontColor));
    showAsButton(a.pickBackColor, m_panel->pickButton(Field::BackColor));
    showAsButton(a.unifyFontColor, m_panel->unifyButton(Field::FontColor));
    showAsButton(a.unifyBackColor, m_panel->unifyButton(Field::BackColor));
}

// Lists the same action objects the buttons show, so enableCommands can set text and enabled state
// once, on the action, for both places.
void frmMain::createCommandMenu()
{
    m_commandMenu = new CommandMenu(this);
    m_commandMenu->setName(UserText::commandMenuName());
    connect(m_commandMenu, &CommandMenu::opened, this,
            [this] { say(UserText::commandMenuName()); });
    CommandMenu &menu = *m_commandMenu;
    const Actions &a = m_actions;
    for (QAction *action : {a.open, a.loadTheme, a.overwrite, a.saveAs})
        menu.addAction(action);
    menu.addSeparator();
    for (QAction *action : {a.undo, a.redo, a.store, a.pickFontColor, a.pickBackColor,
                            a.unifyFontColor, a.unifyBackColor})
        menu.addAction(action);
    menu.addSeparator();
    for (QAction *action : {a.openSettings, a.loadType, a.writeType, a.writeAllTypes, a.putBack})
        menu.addAction(action);
    menu.addSeparator();
    menu.addAction(a.preview);
    menu.addAction(a.showLaterItems);
    // The entries depend on the remembered files, so fillRecentMenu adds them through this
    // callback instead of their being listed here.
    menu.addSubmenu("mnuRecent", UserText::recentFilesCommand(),
                    [this](QMenu *submenu) { fillRecentMenu(submenu); });
    menu.addSeparator();
    menu.addAction(a.close);
}

// Derives every state afresh from the session and the panel, so it can be called repeatedly and in
// any order of events. showEditState ends with it, which covers panel edits and history steps. A
// disabled action ignores its shortcut too.
void frmMain::enableCommands()
{
    const Actions &a = m_actions;
    // Opening, the theme, 取得, the put back, the later items' list, the recent files and
    // closing can always run.
    const bool colors = m_session.hasColors();
    for (QAction *action : {a.overwrite, a.saveAs, a.store, a.preview})
        action->setEnabled(colors);
    // A colour the editor never uses for the item in the panel is neither picked nor unified.
    const int n = m_panel->itemNumber();
    // The panel may hold no valid item number; ignored() is asked only for a valid one, and
    // default flags stand in otherwise.
    const ColorItems::Ignored ignored =
        ColorItems::isItemNumber(n) ? ColorItems::ignored(n) : ColorItems::Ignored{};
    // For example, with colours loaded and an item whose ignored.back alone is set, both font
    // commands are enabled and both background commands are disabled.
    a.pickFontColor->setEnabled(colors && !ignored.text);
    a.unifyFontColor->setEnabled(colors && !ignored.text);
    a.pickBackColor->setEnabled(colors && !ignored.back);
    a.unifyBackColor->setEnabled(colors && !ignored.back);
    // The type list and its commands, once a sakura.ini's types are listed.
    const bool types = !m_session.settingsFile().isEmpty();
    // The list is a widget without an action, so it is switched directly.
    m_typeList->setEnabled(types);
    // Loading a type needs no colours beforehand, as it brings them itself.
    for (QAction *action : {a.loadType, a.writeType, a.writeAllTypes})
        action->setEnabled(types);
    // Undo and redo say what they would do.
    const std::optional<ColorChange> undo = m_session.nextUndo();
    const std::optional<ColorChange> redo = m_session.nextRedo();
    // Set even when there is nothing to undo, so the name of an earlier change does not linger on
    // the disabled entry.
    a.undo->setText(UserText::undoCommand(undo));
    a.undo->setEnabled(undo.has_value());
    a.redo->setText(UserText::redoCommand(redo));
    a.redo->setEnabled(redo.has_value());
}

void frmMain::connectHandlers()
{
    using Field = ColorSession::Field;
    connect(m_itemLists, &ItemLists::clicked, this, &frmMain::selectItem);
    // The preview and the panel's name follow the panel as it is edited, before it is stored.
    connect(m_panel, &ItemPanel::edited, this, [this] {
        // Does nothing while no preview is open. An open one takes the current item from the
        // panel's record, not from the session.
        showInPreview();
        showPanelName();
        showEditState(); // the title's mark counts the panel too
    });
    connect(m_panel, &ItemPanel::typedColorConverted, this, [this](Field field) {
        const bool font = field == Field::FontColor;
        // Either colour's text is put into the single field read back below, so one conversion
        // serves both; the field only decides the label. What is spoken is the converted colour,
        // not the typed text.
        const ColorRec read =
            EditorValue::editorForm(ColorRec{{}, {}, {}, m_panel->colorText(field), {}});
        say(UserText::colorSetAnnouncement(font ? UserText::fontColorLabel()
                                                : UserText::backColorLabel(),
                                           ColorWords::spoken(colorOfText(read.FontColor))));
    });
    connect(m_panel, &ItemPanel::colorTextRefused, this, [this](const QString &typed) {
        message(UserText::colorTextRefused(typed), MsgButtons::Ok, MsgIcon::Critical);
    });
}

} // namespace pigmara
