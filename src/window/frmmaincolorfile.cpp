// The commands on the colour file: open it, overwrite it, save the colours under a new name.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/recentfiles.h"
#include "window/usertext.h"

#include <QDir>
#include <QFileInfo>

namespace pigmara
{

void frmMain::openColorFile()
{
    // Asked before the dialog: what is chosen there is then opened at once.
    if (!settleUnwritten(UserText::thenOpenColorFile()))
        return;
    if (const std::optional<QString> path = chooseFile(FileKind::ColorFile))
        openColorFileAt(*path, true);
}

void frmMain::openNamedColorFile(const QString &named)
{
    const QString path = ColorSession::fileNamed(named); // the command line lost a name's bytes
    m_colorFileChoice = path; // as though chosen in the dialog, which starts there next
    openColorFileAt(path);
}

void frmMain::openColorFileAt(const QString &path, bool asked)
{
    LoadedColors loaded;
    // The whole file is read first: one the editor cannot use changes nothing here.
    if (!attempt([&] { loaded = ColorSession::readColorFile(path); }))
        return;
    if (!asked && !settleUnwritten(UserText::thenOpen(QFileInfo(path).fileName())))
        return;
    takeLoaded(loaded);
    const int absent = loaded.table.absentCount();
    QString notes = absent ? UserText::colorFileLacksItems(ColorItems::Count, absent) : QString();
    if (colorFileIsReadOnly()) // told at once, before any edit is made in vain
        notes = UserText::readOnlyOpened(path) +
                (notes.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + notes);
    tellLoadNotes(notes, loaded);
}

bool frmMain::colorFileIsReadOnly() const
{
    const ColorSource &source = m_session.source();
    return source.isColorFile() && m_isReadOnly(source.path());
}

bool frmMain::overwriteColorFile(bool askFirst)
{
    if (!m_session.source().isColorFile())
        return saveColorFileAs(); // the colours came from a type: there is no colour file yet
    const QString path = m_session.source().path();
    if (colorFileIsReadOnly()) {
        // The write would be refused: a name of the user's choice instead, if they want it.
        if (message(UserText::confirmSaveAsReadOnly(path), MsgButtons::YesNo, MsgIcon::Warning) !=
            MsgResult::Yes)
            return false;
        return saveColorFileAs();
    }
    // Store the panel; its failure is shown and the command goes on. An unedited item the file
    // lacks stays out of it.
    storePanel(ColorSession::Store::KeepsUneditedAbsent);
    if (askFirst && message(UserText::confirmOverwrite(path), MsgButtons::YesNo) == MsgResult::No)
        return false;
    return writeBack(
        UserText::colorFilePlace(path),
        [&](ColorSession::BothChanged how) { return m_session.overwrite(how); },
        UserText::overwritten(path));
}

bool frmMain::saveColorFileAs()
{
    if (!m_session.hasColors())
        return false; // no colours to save yet
    // Store the panel, as the overwrite does (an unedited item the file lacks stays out of it);
    // its failure is shown.
    storePanel(ColorSession::Store::KeepsUneditedAbsent);
    if (m_session.source().isColorFile()) {
        m_saveChoice = m_session.source().path(); // offered under the name it has
    } else if (!m_lastColorFile.isEmpty()) {
        // The colours of a type: offered beside the colour file last opened or saved.
        m_saveChoice =
            QDir::toNativeSeparators(QFileInfo(m_lastColorFile).path() + QStringLiteral("/*.col"));
    }
    const std::optional<QString> chosen = chooseFile(FileKind::SavedColorFile);
    if (!chosen)
        return false;
    const QString path = *chosen;
    if (ColorSession::fileExists(path) && message(UserText::confirmReplaceExisting(path),
                                                  MsgButtons::YesNoDefaultNo) == MsgResult::No)
        return false;
    if (!writeBack(
            UserText::colorFilePlace(path),
            [&](ColorSession::BothChanged how) { return m_session.saveAs(path, how); },
            UserText::saved(path)))
        return false;
    m_lastColorFile = path;
    m_recent->add(RecentFiles::Kind::ColorFile, path);
    return true;
}

} // namespace pigmara
