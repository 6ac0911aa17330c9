// Nothing lost by a slip: closing the window, or a command that replaces the colours, asks
// first while there are edits that no write has taken.
#include "window/frmmain.h"

#include "model/colortext.h"
#include "toolkit/toolkit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>

namespace
{

// Two texts of one setting mean the same when the editor reads them alike: flags as whole
// numbers (" 01 " is 1), colours as colour values ("FFFBF0" is "fffbf0"). What cannot be read
// so is compared as it is.
bool sameFlag(const QString &a, const QString &b)
{
    const std::optional<int> x = ColorText::flagNumber(a);
    const std::optional<int> y = ColorText::flagNumber(b);
    return x && y ? *x == *y : a == b;
}

bool sameColor(const QString &a, const QString &b)
{
    try {
        return ColorText::colorValue(a) == ColorText::colorValue(b);
    } catch (...) {
        return a == b;
    }
}

bool sameSettings(const ColorRec &a, const ColorRec &b)
{
    return sameFlag(a.Disp, b.Disp) && sameFlag(a.Hutoji, b.Hutoji) &&
           sameFlag(a.Kasen, b.Kasen) && sameColor(a.FontColor, b.FontColor) &&
           sameColor(a.BackColor, b.BackColor);
}

QString flagOf(const QCheckBox *box)
{
    return QString::number(box->isChecked() ? 1 : 0);
}

} // namespace

void frmMain::markWritten()
{
    m_writtenColors = m_colorTable;
}

bool frmMain::hasUnwrittenEdits() const
{
    if (!ColorItems::isItemNumber(CurItem))
        return false; // no colours loaded, nothing edited
    for (int n = 1; n <= ColorItems::Count; ++n) {
        if (m_colorTable.isPresent(n) != m_writtenColors.isPresent(n) ||
            !sameSettings(m_colorTable(n), m_writtenColors(n)))
            return true; // an item added to a file that lacked it is an edit too
    }
    // The panel's edits not yet stored into the selected item.
    const ColorRec panel{flagOf(chkDisp), flagOf(chkHutoji), flagOf(chkKasen),
                         txtFontColor->text(), txtBackColor->text()};
    return !sameSettings(panel, m_colorTable(CurItem));
}

bool frmMain::confirmDiscardUnwritten(const QString &then)
{
    if (!hasUnwrittenEdits())
        return true;
    const QString question =
        QStringLiteral(
            "まだ書き込んでいない変更があります。\r\n変更を破棄して%1。よろしいですか？")
            .arg(then);
    return m_toolkit.MsgBox(question, MsgButtons::YesNoDefaultNo) == MsgResult::Yes;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (confirmDiscardUnwritten(QStringLiteral("終了します")))
        event->accept();
    else
        event->ignore();
}
