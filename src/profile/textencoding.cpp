#include "profile/textencoding.h"

#include "platform/codepage932.h"
#include "platform/profileerror.h"
#include "profile/iniunits.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace pigmara
{

namespace TextEncodingRules
{

namespace
{

// Stateless: each piece stands alone. A leading U+FEFF inside a value is text, not a mark.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The editor's ANSI files are Shift_JIS as Windows writes it: code page 932, converted by the
// platform (see CodePage932).
void requireCodePage932()
{
    if (!CodePage932::available())
        throw ProfileError(ProfileError::Kind::BadText,
                           FailureReason::of(FailureReason::Code::NoCodePage932));
}

bool endsInLoneLeadByte(QByteArrayView bytes)
{
    using Units = IniUnits<1>;
    qsizetype i = 0;
    while (i + 1 < bytes.size()) {
        const bool pair =
            Units::isLeadByte(uchar(bytes[i])) && Units::isTrailByte(uchar(bytes[i + 1]));
        i += pair ? 2 : 1;
    }
    return i + 1 == bytes.size() && Units::isLeadByte(uchar(bytes[i]));
}

// Code page 932 is ASCII below 0x80, so a byte there that is not the second byte of a pair is
// taken directly, and only the runs between are converted. That spares a converter for every
// key and value, and keeps 0x1A, 0x1C and 0x7F as Windows has them: ICU's table swaps them with
// one another, and none of them can stand inside such a run.
QString decodeCp932(QByteArrayView bytes)
{
    using Units = IniUnits<1>;
    QString text;
    text.reserve(bytes.size());
    bool checked = false;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (uchar(bytes[i]) < 0x80) {
            const qsizetype start = i;
            while (i < bytes.size() && uchar(bytes[i]) < 0x80)
                ++i;
            text += QLatin1StringView(bytes.sliced(start, i - start));
            continue;
        }
        const qsizetype start = i;
        while (i < bytes.size() && uchar(bytes[i]) >= 0x80) {
            const bool pair = Units::isLeadByte(uchar(bytes[i])) && i + 1 < bytes.size() &&
                              Units::isTrailByte(uchar(bytes[i + 1]));
            i += pair ? 2 : 1;
        }
        const QByteArrayView run = bytes.sliced(start, i - start);
        if (!checked) {
            requireCodePage932();
            checked = true;
        }
        text += CodePage932::decode(run);
        // A lead byte at the end, whose trail byte never comes, stands for a damaged character,
        // not for nothing.
        if (endsInLoneLeadByte(run))
            text += QChar::ReplacementCharacter;
    }
    return text;
}

// Nothing when a character has no code page 932 form.
std::optional<QByteArray> encodeCp932(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool checked = false;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].unicode() < 0x80) {
            bytes += char(text[i].unicode());
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i].unicode() >= 0x80)
            ++i;
        if (!checked) {
            requireCodePage932();
            checked = true;
        }
        const std::optional<QByteArray> run =
            CodePage932::encode(QStringView(text).sliced(start, i - start));
        if (!run)
            return std::nullopt;
        bytes += *run;
    }
    return bytes;
}

} // namespace

TextEncoding detect(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8Bom;
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LeBom;
    return TextEncoding::Cp932;
}

std::optional<FailureReason> unsupportedEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFE\xFF"))
        return FailureReason::of(FailureReason::Code::BigEndianUtf16);
    if (detect(bytes) != TextEncoding::Cp932)
        return std::nullopt;
    // A settings file is mostly ASCII, so UTF-16 without a mark shows as a zero byte in every
    // other place. Read as bytes, its lines would never be found, and a write would append
    // single-byte lines to it.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 512) / 2;
    if (pairs < 2)
        return std::nullopt;
    qsizetype zerosEven = 0;
    qsizetype zerosOdd = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        zerosEven += bytes[2 * i] == '\0';
        zerosOdd += bytes[2 * i + 1] == '\0';
    }
    const bool oneSideZero = (zerosOdd * 4 >= pairs * 3 && zerosEven * 4 < pairs) ||
                             (zerosEven * 4 >= pairs * 3 && zerosOdd * 4 < pairs);
    if (oneSideZero)
        return FailureReason::of(FailureReason::Code::Utf16WithoutMark);
    return std::nullopt;
}

qsizetype markSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return 3;
    case TextEncoding::Utf16LeBom:
        return 2;
    case TextEncoding::Cp932:
        break;
    }
    return 0;
}

int unitSize(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LeBom ? 2 : 1;
}

QString displayName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LeBom:
        return QStringLiteral("UTF-16");
    case TextEncoding::Cp932:
        break;
    }
    return QStringLiteral("Shift_JIS");
}

QString decode(TextEncoding encoding, QByteArrayView bytes)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LeBom: {
        QStringDecoder decoder(QStringConverter::Utf16LE, kFlags);
        return decoder.decode(bytes);
    }
    case TextEncoding::Cp932:
        break;
    }
    return decodeCp932(bytes);
}

std::optional<QByteArray> encode(TextEncoding encoding, const QString &text)
{
    // ASCII is itself in code page 932 and UTF-8, and comes back as written.
    if (encoding != TextEncoding::Utf16LeBom &&
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray bytes;
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        bytes = text.toUtf8();
        break;
    case TextEncoding::Utf16LeBom: {
        QStringEncoder encoder(QStringConverter::Utf16LE, kFlags);
        bytes = encoder.encode(text);
        if (encoder.hasError())
            return std::nullopt;
        break;
    }
    case TextEncoding::Cp932: {
        std::optional<QByteArray> encoded = encodeCp932(text);
        if (!encoded)
            return std::nullopt;
        bytes = std::move(*encoded);
        break;
    }
    }
    // A character the encoding only approximates (a lone surrogate, a one-way mapping) does not
    // come back as written: refuse it rather than store something else.
    if (decode(encoding, bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace TextEncodingRules

} // namespace pigmara
