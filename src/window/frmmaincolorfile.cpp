// The commands on the colour file: open it, overwrite it, save the colours under a new name.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/usertext.h"
#include "window/windowenvironment.h"

#include <QFileInfo>

namespace pigmara
{

void frmMain::openColorFile()
{
    // Asked before the dialog: what is chosen there is then opened at once.
    if (!settleUnwritten(UserText::thenOpenColorFile()))
        return;
    if (const std::optional<QString> path = chooseFile(FileChoices::Kind::ColorFile))
        openColorFileAt(*path, true);
}

void frmMain::openNamedColorFile(const QString &named)
{
    const QString path = ColorSession::fileNamed(named); // the command line lost a name's bytes
    m_fileChoices.choose(FileChoices::Kind::ColorFile, path); // the dialog starts there next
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
    return source.isColorFile() && m_environment.isReadOnly(source.path());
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
    m_fileChoices.offerSaveAs(colFile());
    const std::optional<QString> chosen = chooseFile(FileChoices::Kind::SavedColorFile);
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
    m_fileChoices.colorFileUsed(path);
    return true;
}

} // namespace pigmara
