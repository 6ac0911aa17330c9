// The window's context menu: every command of its buttons and the ones that have no button,
// each with its keyboard shortcut.
#include "window/frmmain.h"

#include "window/commandmenu.h"
#include "window/itempanel.h"
#include "window/usertext.h"

#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>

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

void frmMain::createCommandMenu()
{
    m_commandMenu = new CommandMenu(this);
    CommandMenu &menu = *m_commandMenu;
    using Field = ColorSession::Field;
    // A button's command is its click: it does what the button does, and nothing while the
    // button is disabled.
    const auto button = [&menu](const char *name, const QString &text,
                                const QList<QKeySequence> &keys, QPushButton *control) {
        menu.addCommand(name, text, keys, control, [control] { control->click(); });
    };

    button("mnuOpen", UserText::openCommand(), {ctrl(Qt::Key_O)}, m_cmdOpen);
    menu.addCommand("mnuFromVsCode", UserText::fromVsCodeCommand(), {ctrlShift(Qt::Key_O)},
                    m_cmdOpen, [this] { loadVsCodeTheme(); });
    button("mnuUpdate", UserText::overwriteCommand(), {ctrl(Qt::Key_S)}, m_cmdUpdate);
    menu.addCommand("mnuSaveAs", UserText::saveAsCommand(), {ctrlShift(Qt::Key_S)}, m_cmdUpdate,
                    [this] { saveColorFileAs(); });
    menu.addSeparator();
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
    menu.addSeparator();
    menu.addCommand("mnuPreview", UserText::previewCommand(), {ctrl(Qt::Key_P)},
                    m_panel->storeButton(), [this] { openPreview(); });
    menu.addSeparator();
    menu.addCommand("mnuClose", UserText::closeCommand(), {ctrl(Qt::Key_Q)}, nullptr,
                    [this] { close(); });
}
