// The commands on the colour file: open it, overwrite it, save the colours under a new name.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/usertext.h"

#include <QDir>
#include <QFileInfo>

void frmMain::openColorFile()
{
    if (const std::optional<QString> path = chooseFile(FileKind::ColorFile))
        openColorFileAt(*path);
}

void frmMain::openNamedColorFile(const QString &named)
{
    const QString path = ColorSession::fileNamed(named); // the command line lost a name's bytes
    m_colorFileChoice = path; // as though chosen in the dialog, which starts there next
    openColorFileAt(path);
}

void frmMain::openColorFileAt(const QString &path)
{
    LoadedColors loaded;
    // The whole file is read first: one the editor cannot use changes nothing here.
    if (!attempt([&] { loaded = ColorSession::readColorFile(path); }))
        return;
    if (!confirmDiscardUnwritten(UserText::thenOpen(QFileInfo(path).fileName())))
        return;
    takeLoaded(loaded);
    const int absent = loaded.table.absentCount();
    tellLoadNotes(absent ? UserText::colorFileLacksItems(ColorItems::Count, absent) : QString(),
                  loaded);
}

void frmMain::overwriteColorFile()
{
    if (!m_session.source().isColorFile()) {
        saveColorFileAs(); // the colours came from a type: there is no colour file to write yet
        return;
    }
    // Store the panel; its failure is shown and the command goes on. An unedited item the file
    // lacks stays out of it.
    storePanel(ColorSession::Store::KeepsUneditedAbsent);
    const QString path = m_session.source().path();
    if (message(UserText::confirmOverwrite(path), MsgButtons::YesNo) == MsgResult::No)
        return;
    if (writeBack(UserText::colorFilePlace(path),
                  [&](ColorSession::BothChanged how) { return m_session.overwrite(how); }))
        message(UserText::overwritten(path));
}

void frmMain::saveColorFileAs()
{
    if (!m_session.hasColors())
        return; // no colours to save yet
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
        return;
    const QString path = *chosen;
    if (ColorSession::fileExists(path) && message(UserText::confirmReplaceExisting(path),
                                                  MsgButtons::YesNoDefaultNo) == MsgResult::No)
        return;
    if (!writeBack(UserText::colorFilePlace(path),
                   [&](ColorSession::BothChanged how) { return m_session.saveAs(path, how); }))
        return;
    m_lastColorFile = path;
    message(UserText::saved(path));
}
