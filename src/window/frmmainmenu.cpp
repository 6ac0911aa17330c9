// The window's context menu: every command of its buttons and the ones that have no button,
// each with its keyboard shortcut.
#include "window/frmmain.h"

#include "window/commandmenu.h"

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
    // A button's command is its click: it does what the button does, and nothing while the
    // button is disabled.
    const auto button = [&menu](const char *name, const QString &text,
                                const QList<QKeySequence> &keys, QPushButton *control) {
        menu.addCommand(name, text, keys, control, [control] { control->click(); });
    };

    button("mnuOpen", QStringLiteral("色設定ファイルを開く(&O)..."), {ctrl(Qt::Key_O)}, cmdOpen);
    button("mnuUpdate", QStringLiteral("色設定ファイルを上書き(&U)"), {ctrl(Qt::Key_S)},
           cmdUpdate);
    menu.addCommand("mnuSaveAs", QStringLiteral("名前を付けて保存(&A)..."), {ctrlShift(Qt::Key_S)},
                    cmdUpdate, [this] { mnuSaveAs_Click(); });
    menu.addSeparator();
    button("mnuSetColor", QStringLiteral("設定内容反映(&R)"),
           {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)}, cmdSetColor);
    button("mnuFontColor", QStringLiteral("文字色を選択(&F)..."), {ctrl(Qt::Key_T)}, cmdFontColor);
    button("mnuBackColor", QStringLiteral("背景色を選択(&B)..."), {ctrl(Qt::Key_B)}, cmdBackColor);
    button("mnuFontColorAll", QStringLiteral("文字色をすべての項目に統一(&G)"),
           {ctrlShift(Qt::Key_T)}, cmdFontColorAll);
    button("mnuBackColorAll", QStringLiteral("背景色をすべての項目に統一(&H)"),
           {ctrlShift(Qt::Key_B)}, cmdBackColorAll);
    menu.addSeparator();
    button("mnuOpenIni", QStringLiteral("sakura.ini を取得(&I)..."), {ctrl(Qt::Key_I)},
           cmdOpenIni);
    menu.addCommand("mnuLoadType", QStringLiteral("このタイプの色を読み込む(&L)"),
                    {ctrl(Qt::Key_L)}, cboType, [this] { mnuLoadType_Click(); });
    button("mnuColorToSakura", QStringLiteral("現在の色設定を直接サクラへ(&S)"), {ctrl(Qt::Key_D)},
           cmdColorToSakura);
    menu.addCommand("mnuColorToAllTypes", QStringLiteral("すべてのタイプへ直接設定(&T)"),
                    {ctrlShift(Qt::Key_D)}, cmdColorToSakura,
                    [this] { mnuColorToAllTypes_Click(); });
    menu.addSeparator();
    menu.addCommand("mnuClose", QStringLiteral("終了(&X)"), {ctrl(Qt::Key_Q)}, nullptr,
                    [this] { close(); });
}
