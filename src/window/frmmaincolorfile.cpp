// The commands on the colour file: open it, overwrite it, save the colours under a new name.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/usertext.h"

#include <QFileInfo>

void frmMain::openColorFile()
{
    startBesideEditorSettings(m_toolkit.cdOpen, QStringLiteral("*.col"), false);
    if (!chooseFile(m_toolkit.cdOpen, UserText::colorFileStart(), false))
        return;
    openColorFileAt(m_toolkit.cdOpen.FileName);
}

void frmMain::openNamedColorFile(const QString &path)
{
    m_toolkit.cdOpen.FileName = path; // as though chosen in the dialog, which starts there next
    openColorFileAt(path);
}

void frmMain::openColorFileAt(const QString &path)
{
    LoadedColors loaded;
    // The whole file is read and checked first: a damaged one changes nothing here.
    if (!attempt([&] { loaded = ColorSession::readColorFile(path); }))
        return;
    if (!confirmDiscardUnwritten(UserText::thenOpen(QFileInfo(path).fileName())))
        return;
    takeLoaded(loaded);
    if (const int absent = loaded.table.absentCount())
        tellAbsentItems(UserText::colorFileLacksItems(ColorItems::Count, absent));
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
    if (m_toolkit.MsgBox(UserText::confirmOverwrite(), MsgButtons::YesNo) == MsgResult::No)
        return;
    if (attempt([&] { m_session.overwrite(); }))
        m_toolkit.MsgBox(UserText::overwritten());
}

void frmMain::saveColorFileAs()
{
    if (!m_session.hasColors())
        return; // no colours to save yet
    // Store the panel, as the overwrite does (an unedited item the file lacks stays out of it);
    // its failure is shown.
    storePanel(ColorSession::Store::KeepsUneditedAbsent);
    FileOpenDialog &dialog = m_toolkit.cdSave;
    if (m_session.source().isColorFile())
        dialog.FileName = m_session.source().path(); // offered under the name it has
    if (!chooseFile(dialog, UserText::colorFileStart(), true))
        return;
    const QString path = dialog.FileName;
    if (QFileInfo::exists(path) && m_toolkit.MsgBox(UserText::confirmReplaceExisting(path),
                                                    MsgButtons::YesNoDefaultNo) == MsgResult::No)
        return;
    if (attempt([&] { m_session.saveAs(path); }))
        m_toolkit.MsgBox(UserText::saved());
}
