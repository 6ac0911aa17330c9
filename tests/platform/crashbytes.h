#pragma once

#include <QByteArray>

namespace pigmara
{

// The two contents the kill test's writer switches between: a few MB each, so that a write
// takes a while, of different sizes and different at every line.
namespace CrashBytes
{

inline QByteArray content(bool second)
{
    QByteArray bytes;
    const int lines = second ? 70000 : 60000;
    bytes.reserve(lines * 40);
    for (int line = 0; line < lines; ++line)
        bytes += (second ? "second " : "first ") + QByteArray::number(line) +
                 "=0123456789abcdef0123456789\r\n";
    return bytes;
}

} // namespace CrashBytes

} // namespace pigmara
