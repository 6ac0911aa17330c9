#pragma once

#include <QString>

#include <cstdio>

namespace pigmara
{

// The command line's messages, as the terminal the program was started from shows them. On a
// Windows console they go as UTF-16 (its code page holds no Japanese, so narrow bytes would show
// as "?"); into a pipe or a file there as UTF-8; on Linux in the locale's encoding, as before.
// One interface, a POSIX and a Windows side.
namespace Console
{

// Writes text whole to stream (stdout or stderr); false when it could not.
bool write(std::FILE *stream, const QString &text);

} // namespace Console

} // namespace pigmara
