// Undo and redo of the changes to the colours, and what the window's title and the menu's
// entries say of them.
#include "window/frmmain.h"

#include "window/itempanel.h"
#include "window/usertext.h"
#include "window/windowaccessible.h"

#include <QAccessible>
#include <QFileInfo>

namespace pigmara
{

void frmMain::stepHistory(void (ColorSession::*step)())
{
    if (!m_session.hasColors())
        return;
    storePanel(ColorSession::Store::KeepsUneditedAbsent, false); // the undo is what is said
    const ColorTable before = m_session.colors();
    const bool undo = step == &ColorSession::undo;
    const std::optional<ColorChange> change = undo ? m_session.nextUndo() : m_session.nextRedo();
    (m_session.*step)();
    showChangedColors(before);
    showEditState();
    if (change)
        say(undo ? UserText::undoneAnnouncement(*change) : UserText::redoneAnnouncement(*change));
}

QString frmMain::editedName() const
{
    const ColorSource &source = m_session.source();
    QString edited;
    switch (source.kind()) {
    case ColorSource::Kind::None:
        break;
    case ColorSource::Kind::ColorFile:
        edited = QFileInfo(source.path()).fileName();
        if (colorFileIsReadOnly())
            edited += UserText::readOnlyMark();
        break;
    case ColorSource::Kind::SettingsType: {
        // The type's name as the list of that sakura.ini gives it.
        const bool listed = source.path() == m_session.settingsFile();
        edited = UserText::editedType(
            source.type(), listed ? m_session.typeNames().value(source.type()) : QString(),
            QFileInfo(source.path()).fileName());
        break;
    }
    case ColorSource::Kind::VsCodeTheme:
        edited = UserText::editedTheme(source.name());
        break;
    }
    return edited;
}

void frmMain::showEditState()
{
    setWindowTitle(UserText::windowTitle(editedName()));
    const bool wasModified = isWindowModified();
    setWindowModified(hasUnwrittenEdits());  // the close question's rule: the panel counts
    if (isWindowModified() != wasModified) { // its mark "*" is part of the name screen readers say
        QAccessibleEvent event(this, QAccessible::NameChanged);
        announce(&event);
    }
    enableCommands();
}

} // namespace pigmara
