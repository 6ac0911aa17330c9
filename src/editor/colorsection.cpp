#include "editor/colorsection.h"

#include "editor/editordefaults.h"
#include "model/colortext.h"
#include "model/failure.h"

namespace ColorSection
{
namespace
{

// How many damaged items a refusal names before it only counts the rest.
constexpr int ListedItems = 10;

// A key the section does not have reads as this; no value read from a line holds a line break.
const QString Missing = QStringLiteral("\n");

// The editor's %d and %x skip white space before a number.
QString withoutLeadingBlanks(const QString &piece)
{
    qsizetype i = 0;
    while (i < piece.size() && (piece[i] == u' ' || piece[i] == u'\t'))
        ++i;
    return piece.mid(i);
}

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

// What is wrong with the value of an item the section has, one phrase per fault; empty when
// the item is fine.
QStringList problemsOf(const QString &value)
{
    if (value.isEmpty())
        return {QStringLiteral("値が空です")};
    const std::optional<ColorRec> rec = editorPieces(value);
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

QString itemLine(int n, const QString &faults)
{
    return QStringLiteral("・%1 %2: %3。").arg(ColorItems::name(n), ColorItems::key(n), faults);
}

} // namespace

std::optional<ColorRec> editorPieces(const QString &value)
{
    std::optional<ColorRec> rec = ColorText::splitValue(value);
    if (rec) {
        // Flags keep their texts: they are read as whole numbers, blanks and all, and written
        // back as they were until the panel is stored into the item.
        rec->FontColor = withoutLeadingBlanks(rec->FontColor);
        rec->BackColor = withoutLeadingBlanks(rec->BackColor);
    }
    return rec;
}

Read read(const IniDocument &document, const QString &section)
{
    Read result;
    for (int n = 1; n <= ColorItems::Count; ++n) {
        const QString value = document.read(section, ColorItems::key(n), Missing);
        result.table(n) = EditorDefaults::color(n);
        if (value == Missing) {
            result.table.setPresent(n, false);
            result.missing << itemLine(n, QStringLiteral("キーがありません"));
            continue;
        }
        const QStringList problems = problemsOf(value);
        if (problems.isEmpty())
            result.table(n) = *editorPieces(value);
        else
            result.damaged << itemLine(n, problems.join(QStringLiteral("、")));
    }
    return result;
}

QString damagedList(const QStringList &lines)
{
    QString list = QStringLiteral("次の項目が壊れています。");
    for (const QString &line : lines.mid(0, ListedItems))
        list += u'\n' + line;
    if (lines.size() > ListedItems)
        list += QStringLiteral("\nほかに%1項目が壊れています。").arg(lines.size() - ListedItems);
    return list;
}

} // namespace ColorSection
