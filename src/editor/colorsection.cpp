#include "editor/colorsection.h"

#include "editor/editordefaults.h"
#include "model/editorvalue.h"

#include <array>
#include <optional>
#include <utility>

namespace ColorSection
{
namespace
{

// How many items a list names before it only counts the rest.
constexpr int ListedItems = 10;

const int Caret = ColorItems::numberOfCode(QStringLiteral("CAR"));

// A text as the message quotes it: a long one only by its start, so that the message box stays
// readable (a value can be up to 1024 characters long).
QString quoted(const QString &text)
{
    constexpr qsizetype QuotedLength = 24;
    return text.size() <= QuotedLength ? text : text.left(QuotedLength) + QStringLiteral("…");
}

QString fieldName(int field)
{
    switch (field) {
    case EditorValue::Disp:
        return QStringLiteral("色分け/表示");
    case EditorValue::Hutoji:
        return QStringLiteral("太字");
    case EditorValue::FontColor:
        return QStringLiteral("文字色");
    case EditorValue::BackColor:
        return QStringLiteral("背景色");
    default:
        return QStringLiteral("下線");
    }
}

// How the editor reads a value other than it is written, one phrase per difference.
QStringList howRead(const QString &value, const EditorValue::Reading &reading)
{
    QStringList phrases;
    if (reading.fieldsRead < EditorValue::FieldCount) {
        QStringList rest;
        for (int f = reading.fieldsRead; f < EditorValue::FieldCount; ++f)
            rest << fieldName(f);
        const QString zeros = reading.fieldsRead == 0 ? QStringLiteral("すべて")
                                                      : rest.join(QStringLiteral("・")) + u'を';
        if (value.trimmed().isEmpty())
            phrases << QStringLiteral("値が空なので、すべて 0 として読みます");
        else if (reading.unreadable.isEmpty())
            phrases << QStringLiteral("値が%1つしかないので、%2 0 として読みます")
                           .arg(reading.fieldsRead)
                           .arg(zeros);
        else
            phrases << QStringLiteral("「%1」を読めないので、%2 0 として読みます")
                           .arg(quoted(reading.unreadable), zeros);
    }
    if (!reading.ignoredTail.isEmpty())
        phrases << QStringLiteral("5つ目の値のあとの「%1」は読みません")
                       .arg(quoted(reading.ignoredTail.trimmed()));
    for (const auto &[field, text] : reading.flagsTakenAsOn)
        phrases
            << QStringLiteral("%1「%2」をオンとして読みます").arg(fieldName(field), quoted(text));
    return phrases;
}

QString itemLine(int n, const QString &how)
{
    return QStringLiteral("・%1 %2: %3。").arg(ColorItems::name(n), ColorItems::key(n), how);
}

// "C[" (either case) … "]".
bool isColorKey(QStringView key)
{
    return key.size() >= 3 && (key[0] == u'C' || key[0] == u'c') && key[1] == u'[' &&
           key.back() == u']';
}

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The item of a colour key "C[code]", its code matched in upper case; 0 for any other key, and
// for a code no item has.
int itemOfKey(QStringView key)
{
    if (!isColorKey(key))
        return 0;
    const QStringView code = key.sliced(2, key.size() - 3);
    if (!isAscii(code))
        return ColorItems::numberOfCode(code.toString().toUpper());
    if (code.size() != 3)
        return 0;
    std::array<char16_t, 3> upper{};
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char16_t c = code[qsizetype(i)].unicode();
        upper[i] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    return ColorItems::numberOfCode(QStringView(upper.data(), 3));
}

QString listOf(const QString &heading, const QString &more, const QStringList &lines)
{
    QString list = heading;
    for (const QString &line : lines.mid(0, ListedItems))
        list += u'\n' + line;
    if (lines.size() > ListedItems)
        list += u'\n' + more.arg(lines.size() - ListedItems);
    return list;
}

} // namespace

Read read(const IniDocument &document, const QString &section)
{
    Read result;
    // Each item's value: the value of the first line of its key, ASCII case ignored, as a read
    // of the item's key finds it (a key with other characters is never that line).
    std::array<std::optional<QString>, ColorItems::AllCount> values;
    QList<ColorTable::SourceKey> order;
    order.reserve(ColorItems::AllCount);
    document.visitEntries(section, u"C[", [&](QStringView key, const QString &value) {
        if (!isColorKey(key))
            return;
        if (const int n = itemOfKey(key)) {
            order.append({n, {}, {}});
            if (isAscii(key))
                values[std::size_t(n - 1)] = value;
        } else {
            order.append({0, key.toString(), {}});
        }
    });
    for (ColorTable::SourceKey &key : order) {
        // Read by the key as listed, as a copy writes it back.
        if (key.item == 0)
            key.value = document.read(section, key.key, QString());
    }
    result.table.setSourceKeys(order);
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const std::optional<QString> &value = values[std::size_t(n - 1)];
        if (!value) {
            result.table(n) = EditorDefaults::color(n);
            // Without its own key the caret takes the text colour, as the editor sets it.
            if (n == Caret)
                result.table(n).FontColor = result.table(1).FontColor;
            result.table.setPresent(n, false);
            if (!ColorItems::isLater(n))
                result.missing << itemLine(n, QStringLiteral("キーがありません"));
            continue;
        }
        EditorValue::Reading reading = EditorValue::read(*value);
        result.table(n) = std::move(reading.rec);
        result.table.setPresent(n, true);
        result.table.setSourceText(n, value);
        if (!reading.readAsWritten())
            result.readOtherwise << itemLine(n,
                                             howRead(*value, reading).join(QStringLiteral("、")));
    }
    return result;
}

QString damagedList(const QStringList &lines)
{
    return listOf(QStringLiteral("次の項目が壊れています。"),
                  QStringLiteral("ほかに%1項目が壊れています。"), lines);
}

QString readOtherwiseList(const QStringList &lines)
{
    return listOf(QStringLiteral("次の項目は、サクラエディタが読むとおりに、"
                                 "書かれているのとは違う値として読みました。"),
                  QStringLiteral("ほかに%1項目あります。"), lines);
}

} // namespace ColorSection
