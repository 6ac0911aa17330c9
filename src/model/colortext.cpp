#include "model/colortext.h"

#include "model/failure.h"

#include <QStringList>

#include <array>
#include <utility>

namespace pigmara
{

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

QString joinValue(const ColorRec &rec)
{
    // Copied into one buffer of the value's size: a write into every type makes thousands.
    const std::array<const QString *, 5> parts{&rec.Disp, &rec.Hutoji, &rec.FontColor,
                                               &rec.BackColor, &rec.Kasen};
    qsizetype size = qsizetype(parts.size()) - 1;
    for (const QString *part : parts)
        size += part->size();
    QString value(size, Qt::Uninitialized);
    QChar *out = value.data();
    for (const QString *part : parts) {
        if (part != parts.front())
            *out++ = u',';
        std::copy(part->cbegin(), part->cend(), out);
        out += part->size();
    }
    return value;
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
    value &= 0xffffff;
    // Every value read or written passes through here, two for each item, and a scheme has
    // few colours: the text made lately for the same colour is shared.
    struct Made {
        quint32 value = 0;
        QString text;
    };
    thread_local std::array<Made, 64> made;
    Made &slot = made[(value ^ value >> 6 ^ value >> 12 ^ value >> 18) % made.size()];
    if (slot.text.isNull() || slot.value != value) {
        // Written digit by digit.
        static constexpr char16_t digits[] = u"0123456789abcdef";
        QString text(6, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        quint32 rest = value;
        for (int i = 5; i >= 0; --i, rest >>= 4)
            out[i] = digits[rest & 0xf];
        slot = Made{value, std::move(text)};
    }
    return slot.text;
}

} // namespace ColorText

} // namespace pigmara
