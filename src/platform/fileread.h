#pragma once

#include <QtGlobal>

namespace pigmara
{

// Each side's read of an open file at an offset, which the whole-file reads of PosixFile
// (readAll, holds) share.
namespace PosixFile
{

// Reads up to size bytes at offset into into: the count, 0 at the file's end, -1 with errno set.
qint64 readAt(int fd, char *into, qint64 size, qint64 offset);
// The size of the regular file open as fd; -1 when it tells none.
qint64 sizeOf(int fd);

} // namespace PosixFile

} // namespace pigmara
