#include "platform/codepage932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pigmara
{

namespace CodePage932
{

namespace
{

constexpr char name[] = "windows-932";
// Stateless: each run stands alone. A leading U+FEFF inside a value is text, not a mark.
constexpr auto flags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

} // namespace

bool available()
{
    static const bool valid = QStringDecoder(name, flags).isValid();
    return valid;
}

QString decode(QByteArrayView run)
{
    QStringDecoder decoder(name, flags);
    QString text = decoder.decode(run);
    // ICU gives a single byte that is no character (0x80, 0xA0, 0xFD to 0xFF) as U+001A, which no
    // byte of such a run stands for: it is a damaged character like any other.
    text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}

std::optional<QByteArray> encode(QStringView run)
{
    QStringEncoder encoder(name, flags);
    QByteArray bytes = encoder.encode(run);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace CodePage932

} // namespace pigmara
