#pragma once

#include "model/failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <type_traits>

namespace pigmara
{

// How a profile file's bytes are text: UTF-8 or UTF-16LE when it starts with that byte-order mark,
// code page 932 otherwise. The mark stays part of the bytes.
enum class TextEncoding { Cp932, Utf8Bom, Utf16LeBom };

// Conversion between the program's text and a profile file's own encoding. Only the file's
// contents go through here; paths never do.
namespace TextEncodingRules
{

TextEncoding detect(const QByteArray &bytes);
// Why the bytes are in an encoding the editor never writes and we cannot edit safely (UTF-16
// big-endian, or UTF-16 without a byte-order mark), or nothing when they are usable.
std::optional<FailureReason> unsupportedEncoding(const QByteArray &bytes);
qsizetype markSize(TextEncoding encoding); // bytes of the byte-order mark
int unitSize(TextEncoding encoding);       // bytes per code unit: 2 for UTF-16LE, else 1

// Calls f with the encoding's unit size as a constant (std::integral_constant<int, 1 or 2>), so
// code that walks code units is written once and made for both widths.
template <class F> decltype(auto) withUnitWidth(TextEncoding encoding, F &&f)
{
    if (unitSize(encoding) == 2)
        return f(std::integral_constant<int, 2>{});
    return f(std::integral_constant<int, 1>{});
}
QString displayName(TextEncoding encoding); // "UTF-8", "UTF-16", "Shift_JIS"

// Bytes of the file (without a mark) as text; invalid sequences become replacement characters.
QString decode(TextEncoding encoding, QByteArrayView bytes);

// The text in the file's encoding, or nothing when the encoding cannot hold every character
// exactly (no '?' and no substitute is ever written).
std::optional<QByteArray> encode(TextEncoding encoding, const QString &text);

} // namespace TextEncodingRules

} // namespace pigmara
