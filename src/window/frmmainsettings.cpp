// The commands on the editor's sakura.ini: choose it and list its types, load a type's colours,
// write the colours into the chosen type or into every type.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/usertext.h"
#include "window/windowenvironment.h"

#include <QComboBox>

namespace pigmara
{

void frmMain::openSettingsFile()
{
    if (const std::optional<QString> chosen = chooseFile(FileChoices::Kind::SettingsFile))
        openSettingsFileAt(*chosen);
}

void frmMain::openSettingsFileAt(const QString &path)
{
    QStringList names;
    // On a failure the file and list chosen before stay.
    if (attempt([&] { names = ColorSession::readTypeNames(path); })) {
        showTypeList(path, names);
        m_fileChoices.settingsFileUsed(path);
    }
}

// このタイプの色を読み込む: the colours of the chosen type, checked as a colour file's are. They
// replace the window's colours; no colour file is current afterwards (上書き then saves as), and
// the direct write writes them back.
void frmMain::loadTypeColors()
{
    if (m_session.settingsFile().isEmpty())
        return; // no type list yet
    const int t = m_typeList->currentIndex();
    const QString name = m_typeList->currentText();
    LoadedColors loaded;
    if (!attempt([&] { loaded = m_session.readType(t); })) // a damaged type changes nothing
        return;
    if (!settleUnwritten(UserText::thenLoadType(t, name)))
        return;
    takeLoaded(loaded);
    const int absent = loaded.table.absentCount();
    tellLoadNotes(
        absent ? UserText::typeLacksItems(t, name, ColorItems::Count, absent) : QString(), loaded);
}

// 現在の色設定を直接サクラへ: the stored items into the chosen type. Unlike the overwrite, the
// panel is not stored first: only stored edits are written.
void frmMain::writeIntoType()
{
    if (!m_session.hasColors()) { // no colours yet, from a file or from a type
        message(UserText::loadColorsFirst(), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!confirmNoRunningEditor())
        return;
    const int t = m_typeList->currentIndex();
    const QString place =
        UserText::typePlace(m_session.settingsFile(), t, m_typeList->currentText());
    if (message(UserText::confirmWriteType(place), MsgButtons::YesNo) == MsgResult::No)
        return;
    writeBack(
        place, [&](ColorSession::BothChanged how) { return m_session.writeType(t, how); },
        UserText::wroteType(place));
}

// すべてのタイプへ直接設定: the direct write into every type of the list at once, in one write of
// sakura.ini. Like the direct write it writes the stored items, not the panel.
void frmMain::writeIntoAllTypes()
{
    if (!m_session.hasColors()) {
        message(UserText::loadColorsFirst(), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!confirmNoRunningEditor())
        return;
    const int count = int(m_session.typeNames().size());
    if (message(UserText::confirmWriteAllTypes(count, m_session.settingsFile()),
                MsgButtons::YesNoDefaultNo) == MsgResult::No)
        return;
    const bool written = attempt([&] { m_session.writeAllTypes(); });
    showEditState();
    if (written)
        message(UserText::wroteAllTypes(count, m_session.settingsFile()));
}

bool frmMain::confirmNoRunningEditor()
{
    if (m_environment.editorPresence(m_session.settingsFile()) != EditorPresence::Running)
        return true; // not running, or no way to tell: the question that follows says the rest
    return message(UserText::editorRunning(), MsgButtons::YesNoDefaultNo, MsgIcon::Warning) ==
           MsgResult::Yes;
}

} // namespace pigmara
