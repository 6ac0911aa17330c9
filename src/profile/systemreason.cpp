/*
 * Turns an error number, or else Qt's message, into Japanese text through one table, searched
 * first by number and then by the system's wording for each listed number.
 */
#include "profile/systemreason.h"

#include <cerrno>
#include <cstring>

namespace
{

struct Reason {
    int errorNumber;
    const char *text;
};

const Reason reasons[] = {
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "アクセスが拒否されました"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {ENOSPC, "ディスクの空き容量が足りません"},
#ifdef EDQUOT
    {EDQUOT, "ディスクの使用量の上限に達しました"},
#endif
    {ENOENT, "ファイルまたはフォルダーが見つかりません"},
    {EISDIR, "ファイルではなくフォルダーです"},
    {ENOTDIR, "パスの途中にフォルダーでないものがあります"},
    {ENAMETOOLONG, "パスが長すぎます"},
    {EIO, "入出力エラーが発生しました"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {EBUSY, "ファイルが使用中です"},
    {ETXTBSY, "ファイルが使用中です"},
    {EFBIG, "ファイルが大きすぎます"},
    {ELOOP, "シンボリックリンクが多すぎます"},
    {EEXIST, "同じ名前のファイルがすでにあります"},
    {EXDEV, "別のドライブへは置き換えられません"},
    {ENOMEM, "メモリが足りません"},
};

} // namespace

QString systemReason(int errorNumber, const QString &qtText)
{
    for (const Reason &reason : reasons) {
        if (reason.errorNumber == errorNumber)
            return QString::fromUtf8(reason.text);
    }
    // Qt's text for a system error is the system's own message (strerror).
    for (const Reason &reason : reasons) {
        // The wording of strerror depends on the locale, so it is asked for at run time.
        const QString systemText = QString::fromLocal8Bit(std::strerror(reason.errorNumber));
        // Qt's text may hold more than the system's message, so containing it is enough; the first
        // entry that fits wins, which makes the table's order count.
        if (!systemText.isEmpty() && qtText.contains(systemText, Qt::CaseInsensitive))
            return QString::fromUtf8(reason.text);
    }
    if (!qtText.isEmpty())
        return qtText;
    return QStringLiteral("原因はわかりません");
}
