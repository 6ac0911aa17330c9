#include "platform/codepage932.h"

#include <windows.h>

namespace pigmara
{

namespace CodePage932
{

namespace
{

constexpr UINT codePage = 932;

// One character's bytes (a lead byte and its trail, or one byte) as text; nothing when code page
// 932 has no character there.
std::optional<QString> character(const char *bytes, int size)
{
    wchar_t text[4];
    const int n = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size, text, 4);
    if (n <= 0)
        return std::nullopt;
    return QString::fromWCharArray(text, n);
}

bool isTrailByte(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

} // namespace

bool available()
{
    return ::IsValidCodePage(codePage) != 0;
}

// Character by character, so that a byte or pair that is no character becomes one U+FFFD, as on
// Linux, rather than the system's default character or a refusal of the whole run. The single
// bytes other than the half-width katakana (0x80, 0xA0, 0xFD to 0xFF), which Windows maps to
// control and private-use codes, are no character either.
QString decode(QByteArrayView run)
{
    QString text;
    text.reserve(run.size());
    qsizetype i = 0;
    while (i < run.size()) {
        const uchar b = uchar(run[i]);
        const bool lead = ::IsDBCSLeadByteEx(codePage, b) != 0;
        if (lead && i + 1 == run.size())
            break; // left for the caller
        const int size = lead && isTrailByte(uchar(run[i + 1])) ? 2 : 1;
        const bool single = size == 1 && !lead && b >= 0xA1 && b <= 0xDF;
        const std::optional<QString> one =
            size == 2 || single ? character(run.data() + i, size) : std::nullopt;
        text += one ? *one : QString(QChar::ReplacementCharacter);
        i += size;
    }
    return text;
}

std::optional<QByteArray> encode(QStringView run)
{
    if (run.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(run.utf16());
    BOOL usedDefault = FALSE;
    const int size = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, int(run.size()),
                                           nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, int(run.size()), bytes.data(),
                              size, nullptr, &usedDefault) != size ||
        usedDefault)
        return std::nullopt;
    return bytes;
}

} // namespace CodePage932

} // namespace pigmara
