#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace pigmara
{

// Code page 932 as Windows converts it, for the runs of a profile file's text that are not ASCII
// (the caller takes ASCII bytes as they are). One interface, two sides: on Linux Qt's codec (ICU),
// on Windows the system's own conversion.
namespace CodePage932
{

// Whether this system can convert code page 932 at all.
bool available();

// The text of a run of bytes, each byte 0x80 or above unless it is the second of a pair. A byte
// or pair that is no character becomes U+FFFD; a lead byte at the run's end is left for the
// caller (it stands for a damaged character).
QString decode(QByteArrayView run);

// The run's bytes, or nothing when a character has no code page 932 form (no substitute is
// ever written).
std::optional<QByteArray> encode(QStringView run);

} // namespace CodePage932

} // namespace pigmara
