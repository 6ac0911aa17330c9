// The commands that have no button of their own, only their place in the context menu: save the
// colours under a new name, load the colours of a type of sakura.ini, write them into every type.
#include "window/frmmain.h"

#include "editor/colorfile.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "toolkit/toolkit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

void frmMain::mnuSaveAs_Click()
{
    if (!ColorItems::isItemNumber(CurItem))
        return; // no colours to save yet
    // Store the panel, as the overwrite does (an unedited item the file lacks stays out of it);
    // its failure is shown.
    storePanel(PanelStore::KeepsUneditedAbsent);
    FileOpenDialog &dialog = m_toolkit.cdSave;
    if (!strColFile.isEmpty())
        dialog.FileName = strColFile; // offered under the name it has
    else if (dialog.FileName.isEmpty())
        dialog.FileName = QStringLiteral("C:\\Program Files\\sakura\\color\\*.col");
    try {
        m_toolkit.ShowSave(dialog);
    } catch (...) {
        return; // a dialog that cannot be shown ends the command silently
    }
    const QString path = dialog.FileName;
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        const QString question =
            QStringLiteral("「%1」は既にあります。\r\n"
                           "このファイルの色設定を上書きします。よろしいですか？")
                .arg(QDir::toNativeSeparators(path));
        if (m_toolkit.MsgBox(question, MsgButtons::YesNoDefaultNo) == MsgResult::No)
            return;
    }
    try {
        ColorFile::saveAs(path, m_colorTable);
    } catch (...) {
        showFailure();
        return;
    }
    strColFile = path; // the overwrite writes here from now on
    markWritten();
    m_toolkit.MsgBox(QStringLiteral("保存しました。"));
}

// このタイプの色を読み込む: the colours of the chosen type, checked as a colour file's are. They
// replace the window's colours; no colour file is current afterwards (上書き then saves as), and
// the direct write writes them back.
void frmMain::mnuLoadType_Click()
{
    if (strSakuraIni.isEmpty())
        return; // no type list yet
    const int t = cboType->currentIndex();
    const QString name = cboType->currentText();
    ColorTable table;
    try {
        table = TypeSettings::readColors(strSakuraIni, t); // a damaged type changes nothing
    } catch (...) {
        showFailure();
        return;
    }
    const QString type = name.isEmpty() ? QStringLiteral("タイプ %1").arg(t)
                                        : QStringLiteral("タイプ「%1」").arg(name);
    if (!confirmDiscardUnwritten(QStringLiteral("%1の色を読み込みます").arg(type)))
        return;
    try {
        showLoadedColorFile(QString(), table); // no colour file
    } catch (...) {
        showFailure();
        return;
    }
    if (const int absent = table.absentCount()) {
        m_toolkit.MsgBox(
            QStringLiteral("%1には、%2項目のうち%3項目の色がありません。\r\n"
                           "ない項目は斜線を引いて、サクラエディタの既定の色で表示しています。\r\n"
                           "直接設定では、タイプにある項目だけを書き込みます。"
                           "ない項目は、設定内容を変えて反映すると加わります。")
                .arg(type)
                .arg(ColorItems::Count)
                .arg(absent),
            MsgButtons::Ok, MsgIcon::Information);
    }
}

// すべてのタイプへ直接設定: the direct write into every type of the list at once, in one write of
// sakura.ini. Like the direct write it writes the stored items, not the panel.
void frmMain::mnuColorToAllTypes_Click()
{
    if (!ColorItems::isItemNumber(CurItem)) {
        m_toolkit.MsgBox(QStringLiteral("色設定ファイルを読み込んでからでないと設定出来ません。"),
                         MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!confirmNoRunningEditor())
        return;
    const int count = cboType->count();
    const QString question =
        QStringLiteral(
            "現在の色設定を、一覧の %1 個のタイプすべてに直接設定します。"
            "よろしいですか？\r\n"
            "※サクラエディタを常駐させている場合はサクラエディタを終了してください。\r\n"
            "\u3000常駐したままだと直接設定が反映されません。")
            .arg(count);
    if (m_toolkit.MsgBox(question, MsgButtons::YesNoDefaultNo) == MsgResult::No)
        return;
    try {
        TypeSettings::writeAllTypes(strSakuraIni, count, m_colorTable);
    } catch (...) {
        showFailure();
        return;
    }
    markWritten(); // the types hold them now
    m_toolkit.MsgBox(QStringLiteral("上書きしました。"));
}
