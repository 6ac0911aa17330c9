#pragma once

#include <QByteArray>
#include <QString>

namespace pigmara
{

// What any file command has to do at least on Windows, done with the Windows calls themselves:
// the floors the commands are measured against when they run there.
namespace WindowsFloor
{

// One plain read of the whole file (CreateFileW, ReadFile), into a buffer of its size.
QByteArray read(const QString &path);

// The file read once and replaced once with the same bytes, durably and atomically: a new file
// beside it written and flushed (FlushFileBuffers), then put in its place by MoveFileExW with
// MOVEFILE_WRITE_THROUGH, which keeps none of the old file's ACL or named streams.
void replaceByMove(const QString &path);

// The same, put in place by ReplaceFileW, which keeps the old file's ACL, attributes and named
// streams, as the program's own write must.
void replaceKeepingMetadata(const QString &path);

} // namespace WindowsFloor

} // namespace pigmara
