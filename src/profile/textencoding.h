#pragma once

#include "profile/inidocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Conversion between the program's text and a profile file's own encoding. Only the file's
// contents go through here; paths never do.
namespace TextEncodingRules
{

TextEncoding detect(const QByteArray &bytes);
// Why the bytes are in an encoding the editor never writes and we cannot edit safely (UTF-16
// big-endian, or UTF-16 without a byte-order mark), or nothing when they are usable.
std::optional<QString> unsupportedEncoding(const QByteArray &bytes);
qsizetype markSize(TextEncoding encoding); // bytes of the byte-order mark
int unitSize(TextEncoding encoding);       // bytes per code unit: 2 for UTF-16LE, else 1
QString displayName(TextEncoding encoding);

// Bytes of the file (without a mark) as text; invalid sequences become replacement characters.
QString decode(TextEncoding encoding, QByteArrayView bytes);

// The text in the file's encoding, or nothing when the encoding cannot hold every character
// exactly (no '?' and no substitute is ever written).
std::optional<QByteArray> encode(TextEncoding encoding, const QString &text);

} // namespace TextEncodingRules
