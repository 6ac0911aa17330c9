#include "editor/colorfile.h"

#include "editor/colorentries.h"
#include "editor/editorfileerror.h"
#include "model/colortext.h"
#include "profile/inifile.h"
#include "profile/profileerror.h"

#include <QDir>
#include <QStringList>

namespace ColorFile
{
namespace
{

// How many damaged items the message names before it only counts the rest.
constexpr int ListedItems = 10;

// A key the file does not have reads as this; no value read from a line can hold a line break.
const QString Missing = QStringLiteral("\n");

// A damaged text as the message quotes it: a long one only by its start, so that the message
// box stays readable (a value can be up to 1024 characters long).
QString quoted(const QString &text)
{
    constexpr qsizetype QuotedLength = 24;
    return text.size() <= QuotedLength ? text : text.left(QuotedLength) + QStringLiteral("…");
}

QString flagProblem(const QString &what, const QString &flag)
{
    const std::optional<int> number = ColorText::flagNumber(flag);
    if (number && (*number == 0 || *number == 1))
        return {};
    return QStringLiteral("%1「%2」が0か1ではありません").arg(what, quoted(flag));
}

QString colorProblem(const QString &what, const QString &text)
{
    try {
        ColorText::colorValue(text);
        return {};
    } catch (const TypeError &) {
        return QStringLiteral("%1「%2」が6桁までの16進数ではありません").arg(what, quoted(text));
    }
}

// What is wrong with one item's value, one phrase per fault; empty when the item is fine.
QStringList problemsOf(const QString &value)
{
    if (value == Missing)
        return {QStringLiteral("キーがありません")};
    if (value.isEmpty())
        return {QStringLiteral("値が空です")};
    const std::optional<ColorRec> rec = ColorText::splitValue(value);
    if (!rec) {
        const auto pieces = value.split(u',').size();
        return {QStringLiteral("値が%1つしかありません(カンマ区切りで5つ必要です)").arg(pieces)};
    }
    QStringList problems{
        flagProblem(QStringLiteral("色分け/表示"), rec->Disp),
        flagProblem(QStringLiteral("太字"), rec->Hutoji),
        colorProblem(QStringLiteral("文字色"), rec->FontColor),
        colorProblem(QStringLiteral("背景色"), rec->BackColor),
        flagProblem(QStringLiteral("下線"), rec->Kasen),
    };
    problems.removeAll(QString());
    return problems;
}

const QString NotOpened = QStringLiteral("色設定ファイルを開けませんでした。");

QString notOpened(const QString &path)
{
    return NotOpened + u'\n' + QDir::toNativeSeparators(path);
}

QString damagedMessage(const QString &path, const QStringList &lines)
{
    QString message = notOpened(path) + QStringLiteral("\n\n次の項目が壊れています。");
    for (const QString &line : lines.mid(0, ListedItems))
        message += u'\n' + line;
    if (lines.size() > ListedItems)
        message +=
            QStringLiteral("\nほかに%1項目が壊れています。").arg(lines.size() - ListedItems);
    return message;
}

// The header the editor writes first, "// テキストエディタ色設定 Ver3", in code page 932,
// then a blank line. Both editor lines import a file that starts so.
const QByteArray EditorHeader = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n\r\n");

} // namespace

ColorTable load(const QString &path)
{
    IniDocument document;
    try {
        document = IniFile::read(path);
    } catch (const ProfileError &e) {
        throw EditorFileError(NotOpened + u'\n' + e.message()); // it names the file
    }
    ColorTable table;
    QStringList damaged;
    for (int n = 1; n <= ColorItems::Count; ++n) {
        const QString value = document.read(Section, ColorItems::key(n), Missing);
        const QStringList problems = problemsOf(value);
        if (!problems.isEmpty()) {
            damaged << QStringLiteral("・%1 %2: %3。")
                           .arg(ColorItems::name(n), ColorItems::key(n),
                                problems.join(QStringLiteral("、")));
        } else {
            table(n) = *ColorText::splitValue(value);
        }
    }
    if (!damaged.isEmpty())
        throw EditorFileError(damagedMessage(path, damaged));
    return table;
}

void overwrite(const QString &path, const ColorTable &table)
{
    const QList<IniEntry> entries = ColorEntries::fromTable(table);
    try {
        // A file gone since it was opened is made again the way the editor writes colour files:
        // a bare [SakuraColor] file would be refused by the editor's import.
        IniFile::writeEntries(path, Section, entries,
                              IniFile::WhenMissing::createStartingWith(EditorHeader));
    } catch (const ProfileError &e) {
        throw EditorFileError(QStringLiteral("色設定ファイルを上書きできませんでした。\n") +
                              e.message());
    }
}

} // namespace ColorFile
