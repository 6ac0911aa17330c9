// The file commands of the window: open and overwrite a colour file, choose the editor
// settings file and write the colours straight into one of its types.
#include "window/frmmain.h"

#include "editor/colorfile.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "toolkit/toolkit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace
{

const QString Overwritten = QStringLiteral("上書きしました。");

// Shows dialog; false when it could not be shown or the user cancelled.
bool chooseFile(Toolkit &toolkit, FileOpenDialog &dialog, const QString &defaultPath)
{
    if (dialog.FileName.isEmpty())
        dialog.FileName = defaultPath; // the first use after a cancel starts here
    try {
        toolkit.ShowOpen(dialog);
    } catch (...) {
        return false; // a dialog that cannot be shown ends the command silently
    }
    return !dialog.FileName.isEmpty();
}

} // namespace

void frmMain::cmdOpen_Click()
{
    startBesideEditorSettings(m_toolkit.cdOpen, QStringLiteral("*.col"), false);
    if (!chooseFile(m_toolkit, m_toolkit.cdOpen,
                    QStringLiteral("C:\\Program Files\\sakura\\color\\*.col")))
        return;
    openColorFile(m_toolkit.cdOpen.FileName);
}

void frmMain::openNamedColorFile(const QString &path)
{
    m_toolkit.cdOpen.FileName = path; // as though chosen in the dialog, which starts there next
    openColorFile(path);
}

void frmMain::openColorFile(const QString &path)
{
    ColorTable table;
    try {
        // The whole file is read and checked first: a damaged one changes nothing here.
        table = ColorFile::load(path);
    } catch (...) {
        showFailure();
        return;
    }
    if (!confirmDiscardUnwritten(
            QStringLiteral("「%1」を開きます").arg(QFileInfo(path).fileName())))
        return;
    try {
        showLoadedColorFile(path, table); // sets strColFile
    } catch (...) {
        showFailure();
        return;
    }
    tellAbsentItems(table.absentCount());
}

// Once per load of a colour file that holds only some of the items.
void frmMain::tellAbsentItems(int absent)
{
    if (absent == 0)
        return;
    const QString text =
        QStringLiteral("この色設定ファイルには、%1項目のうち%2項目がありません。\r\n"
                       "ない項目は斜線を引いて、サクラエディタの既定の色で表示しています。\r\n"
                       "上書きや直接設定では、ファイルにある項目だけを書き込みます。"
                       "ない項目は、設定内容を変えて反映するとファイルに加わります。")
            .arg(ColorItems::Count)
            .arg(absent);
    m_toolkit.MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
}

void frmMain::cmdUpdate_Click()
{
    if (strColFile.isEmpty()) {
        mnuSaveAs_Click(); // the colours came from a type: there is no colour file to write yet
        return;
    }
    // Store the panel; its failure is shown and the command goes on. An unedited item the file
    // lacks stays out of it.
    storePanel(PanelStore::KeepsUneditedAbsent);
    if (m_toolkit.MsgBox(QStringLiteral("上書きします。よろしいですか？"), MsgButtons::YesNo) ==
        MsgResult::No)
        return;
    try {
        ColorFile::overwrite(strColFile, m_colorTable);
    } catch (...) {
        showFailure();
        return;
    }
    markWritten();
    m_toolkit.MsgBox(Overwritten);
}

void frmMain::cmdOpenIni_Click()
{
    startBesideEditorSettings(m_toolkit.cdIniOpen, QStringLiteral("*.ini"), true);
    if (!chooseFile(m_toolkit, m_toolkit.cdIniOpen,
                    QStringLiteral("C:\\Program Files\\sakura\\*.ini")))
        return;
    const QString path = m_toolkit.cdIniOpen.FileName;
    QStringList names;
    try {
        names = TypeSettings::typeNames(path);
    } catch (...) {
        showFailure(); // the file and list chosen before stay
        return;
    }
    showTypeList(path, names); // sets strSakuraIni
}

void frmMain::cmdColorToSakura_Click()
{
    if (!ColorItems::isItemNumber(CurItem)) { // no colours yet, from a file or from a type
        m_toolkit.MsgBox(QStringLiteral("色設定ファイルを読み込んでからでないと設定出来ません。"),
                         MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const QString question = QStringLiteral(
        "直接設定します。よろしいですか？\r\n"
        "※サクラエディタを常駐させている場合はサクラエディタを終了してください。\r\n"
        "\u3000常駐したままだと直接設定が反映されません。");
    if (!confirmNoRunningEditor())
        return;
    if (m_toolkit.MsgBox(question, MsgButtons::YesNo) == MsgResult::No)
        return;
    const int t = cboType->currentIndex();
    try {
        // Unlike the overwrite, the panel is not stored first: only stored edits are written.
        TypeSettings::writeType(strSakuraIni, t, m_colorTable);
    } catch (...) {
        showFailure();
        return;
    }
    markWritten(); // the type holds them now, and loading its colours gives them back
    m_toolkit.MsgBox(Overwritten);
}

bool frmMain::confirmNoRunningEditor()
{
    if (m_editorPresence() != EditorPresence::Running)
        return true; // not running, or no way to tell: the question that follows says the rest
    const QString warning =
        QStringLiteral("サクラエディタが起動しています。\r\n"
                       "このまま直接設定しても、サクラエディタは終了するときに sakura.ini を"
                       "書き戻すため、直接設定した内容は失われます。\r\n"
                       "先にサクラエディタを常駐も含めてすべて終了してください。\r\n"
                       "\r\n"
                       "それでも直接設定しますか？");
    return m_toolkit.MsgBox(warning, MsgButtons::YesNoDefaultNo, MsgIcon::Warning) ==
           MsgResult::Yes;
}

void frmMain::startBesideEditorSettings(FileOpenDialog &dialog, const QString &pattern,
                                        bool chooseIni)
{
    if (!dialog.FileName.isEmpty() && dialog.FileName != pattern)
        return; // the user's last choice
    const QStringList found = m_findSettings();
    if (found.size() != 1)
        return; // none, or several to choose from: where it always started
    const QString ini = found.first();
    dialog.FileName =
        QDir::toNativeSeparators(chooseIni ? ini : QFileInfo(ini).path() + u'/' + pattern);
}
