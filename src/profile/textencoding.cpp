#include "profile/textencoding.h"

#include "profile/iniunits.h"
#include "profile/profileerror.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace TextEncodingRules
{

namespace
{

// The editor's ANSI files are Shift_JIS as Windows writes it: code page 932.
constexpr char cp932Name[] = "windows-932";
// Stateless: each piece stands alone. A leading U+FEFF inside a value is text, not a mark.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

void requireValid(const QStringConverter &converter)
{
    if (!converter.isValid())
        throw ProfileError(ProfileError::Kind::BadText,
                           QStringLiteral("この環境では Shift_JIS (コードページ 932) の文字を"
                                          "変換できません。Qt を ICU 付きで用意してください。"));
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

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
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

std::optional<QString> unsupportedEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16 (ビッグエンディアン) のファイルには対応していません");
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
        return QStringLiteral("バイト順マークのない UTF-16 のファイルには対応していません");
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
    // Code page 932 is ASCII below 0x80. Taking that range directly spares a converter for
    // every key and value, and keeps 0x1A, 0x1C and 0x7F as they are, which ICU's table swaps.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(cp932Name, kFlags);
    requireValid(decoder);
    QString text = decoder.decode(bytes);
    // The decoder holds back a lead byte at the very end, waiting for a trail byte that never
    // comes; it stands for a damaged character, not for nothing.
    if (endsInLoneLeadByte(bytes))
        text += QChar::ReplacementCharacter;
    return text;
}

std::optional<QByteArray> encode(TextEncoding encoding, const QString &text)
{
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
        if (isAscii(text))
            return text.toLatin1();
        QStringEncoder encoder(cp932Name, kFlags);
        requireValid(encoder);
        bytes = encoder.encode(text);
        if (encoder.hasError())
            return std::nullopt;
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
