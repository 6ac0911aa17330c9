#include "model/editorvalue.h"

#include "model/colortext.h"

#include <algorithm>
#include <array>

namespace pigmara
{

namespace EditorValue
{
namespace
{

// Far beyond any flag: a longer number stays this large, and so stays on.
constexpr qint64 FlagLimit = qint64(1) << 40;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Reads one field from text at pos as the editor's scanner does, moving pos past it; false
// when the field cannot be read (pos then unchanged).
bool scanNumber(QStringView text, qsizetype &pos, qint64 &value)
{
    qsizetype i = pos;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const qsizetype digits = i;
    qint64 number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        number = std::min(number * 10 + (text[i].unicode() - '0'), FlagLimit);
    if (i == digits)
        return false;
    value = negative ? -number : number;
    pos = i;
    return true;
}

// Reads a colour as the editor's "%06x" does, moving pos past it; false when it cannot be read
// (pos then unchanged). The six characters after blanks take a sign and a "0x" prefix too:
// "0x1234" is 001234, "+12233" is 012233, and a negative number stands for the colour of its
// lowest three bytes, the one the editor draws. prefixed: whether a sign or prefix was read.
bool scanColor(QStringView text, qsizetype &pos, quint32 &value, bool *prefixed = nullptr)
{
    qsizetype i = pos;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // "0x" is taken only as a prefix: without a digit after it nothing is read.
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    const qsizetype digits = i;
    quint32 number = 0;
    for (; i < text.size() && i - start < 6 && ColorText::hexDigit(text[i]) >= 0; ++i)
        number = number * 16 + quint32(ColorText::hexDigit(text[i]));
    if (i == digits)
        return false;
    value = negative ? quint32(0) - number : number;
    if (prefixed)
        *prefixed = digits != start;
    pos = i;
    return true;
}

bool isFlagField(int field)
{
    return field == Disp || field == Hutoji || field == Kasen;
}

const QString On = QStringLiteral("1");
const QString Off = QStringLiteral("0");

const QString &flagText(bool on)
{
    return on ? On : Off;
}

QString colorFieldText(const QString &text)
{
    qsizetype pos = 0;
    quint32 value = 0;
    scanColor(text, pos, value);
    return ColorText::colorText(value);
}

} // namespace

bool isOn(const QString &flag)
{
    qsizetype pos = 0;
    qint64 value = 0;
    return scanNumber(flag, pos, value) && value != 0;
}

namespace
{

// Reads the fields of text into rec as the editor does, from pos on, and gives how many it read
// (pos then where reading stopped). Each flag other than 0 and 1 is handed to flagOn(field,
// its text).
template <typename FlagOn, typename ColorPrefixed>
int readFields(QStringView text, ColorRec &rec, qsizetype &pos, FlagOn flagOn,
               ColorPrefixed colorPrefixed)
{
    // The record's texts in file order.
    const std::array<QString *, FieldCount> fields{&rec.Disp, &rec.Hutoji, &rec.FontColor,
                                                   &rec.BackColor, &rec.Kasen};
    int field = 0;
    for (; field < FieldCount; ++field) {
        if (field > 0) {
            if (pos >= text.size() || text[pos] != u',')
                break;
            ++pos;
        }
        const qsizetype start = pos;
        if (isFlagField(field)) {
            qint64 number = 0;
            if (!scanNumber(text, pos, number))
                break;
            *fields[std::size_t(field)] = flagText(number != 0);
            if (number != 0 && number != 1)
                flagOn(Field(field), text.sliced(start, pos - start));
        } else {
            quint32 color = 0;
            bool prefixed = false;
            if (!scanColor(text, pos, color, &prefixed))
                break;
            *fields[std::size_t(field)] = ColorText::colorText(color);
            if (prefixed)
                colorPrefixed(Field(field), text.sliced(start, pos - start));
        }
    }
    for (int f = field; f < FieldCount; ++f)
        *fields[std::size_t(f)] = isFlagField(f) ? flagText(false) : ColorText::colorText(0);
    return field;
}

} // namespace

Reading read(const QString &value)
{
    const QStringView text(value);
    Reading reading;
    qsizetype pos = 0;
    reading.fieldsRead = readFields(
        text, reading.rec, pos,
        [&](Field field, QStringView flag) {
            reading.flagsTakenAsOn.append({field, flag.trimmed().toString()});
        },
        [&](Field field, QStringView color) {
            reading.colorsReadAs.append({field, color.trimmed().toString()});
        });
    if (reading.fieldsRead < FieldCount)
        reading.unreadable = text.sliced(pos).toString();
    else
        reading.ignoredTail = text.sliced(pos).toString();
    return reading;
}

bool readRecord(const QString &value, ColorRec &rec)
{
    const QStringView text(value);
    qsizetype pos = 0;
    bool asWritten = true;
    const int fields = readFields(
        text, rec, pos, [&](Field, QStringView) { asWritten = false; },
        [&](Field, QStringView) { asWritten = false; });
    return fields == FieldCount && pos == text.size() && asWritten;
}

ColorRec editorForm(const ColorRec &rec)
{
    return ColorRec{flagText(isOn(rec.Disp)), flagText(isOn(rec.Hutoji)),
                    flagText(isOn(rec.Kasen)), colorFieldText(rec.FontColor),
                    colorFieldText(rec.BackColor)};
}

QString text(const ColorRec &rec)
{
    return ColorText::joinValue(editorForm(rec));
}

} // namespace EditorValue

} // namespace pigmara
