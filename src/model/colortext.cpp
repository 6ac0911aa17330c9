#include "model/colortext.h"

#include "model/failure.h"

#include <QStringList>

#include <array>

namespace ColorText
{
namespace
{

// Hexadecimal digits from the start of text, as far as they go; 0 when there are none.
int leadingHexNumber(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            break;
        value = value * 16 + d;
    }
    return value;
}

} // namespace

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QString joinValue(const ColorRec &rec)
{
    const QChar comma(u',');
    return rec.Disp + comma + rec.Hutoji + comma + rec.FontColor + comma + rec.BackColor + comma +
           rec.Kasen;
}

std::optional<ColorRec> splitValue(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    // The first five pieces between commas; the rest of the value is not one of them. Cut
    // as views, so only the five texts are made (a colour file is 35 of these).
    const QStringView text(value);
    std::array<QStringView, 5> pieces;
    qsizetype from = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        qsizetype end = text.indexOf(u',', from);
        if (end < 0 && i + 1 < pieces.size())
            return std::nullopt;
        if (end < 0)
            end = text.size();
        pieces[i] = text.sliced(from, end - from);
        from = end + 1;
    }
    ColorRec rec;
    rec.Disp = pieces[0].toString();
    rec.Hutoji = pieces[1].toString();
    rec.FontColor = pieces[2].toString();
    rec.BackColor = pieces[3].toString();
    rec.Kasen = pieces[4].toString();
    return rec;
}

quint32 colorValue(const QString &text)
{
    quint32 value = 0;
    for (QChar c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            throw TypeError(FailureReason::named(FailureReason::Code::ColorNotHex, text));
        value = value * 16 + quint32(d);
    }
    if (text.size() > 6)
        throw TypeError(FailureReason::named(FailureReason::Code::ColorTooLong, text));
    return value;
}

DialogParts dialogParts(const QString &text)
{
    DialogParts parts;
    parts.blue = leadingHexNumber(QStringView(text).left(2));
    parts.green = text.size() < 3 ? 0 : leadingHexNumber(QStringView(text).mid(2, 2));
    parts.red = leadingHexNumber(QStringView(text).right(2));
    return parts;
}

quint32 combine(const DialogParts &parts)
{
    return quint32(parts.red) + 256u * quint32(parts.green) + 65536u * quint32(parts.blue);
}

QString colorText(quint32 value)
{
    // Written digit by digit: every value read or written passes through here.
    static constexpr char16_t digits[] = u"0123456789abcdef";
    QString text(6, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (int i = 5; i >= 0; --i, value >>= 4)
        out[i] = digits[value & 0xf];
    return text;
}

} // namespace ColorText
