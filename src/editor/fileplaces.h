#pragma once

#include <QString>
#include <QStringList>

namespace pigmara
{

// What the session asks of the files the editor's colours are read from and written to,
// answered by the system's files: whether a path names a file, which file, and whether the
// user may write it.
namespace FilePlaces
{

// The path as the file system names it (PosixFile::nameOnDisk).
QString nameOnDisk(const QString &path);
bool exists(const QString &path);
// Whether path and other name the same file: the same text, or the same file reached through
// another name (a link, another hard link of it).
bool sameFile(const QString &path, const QString &other);
// Whether a write of path would be refused for want of the right to write it (a read-only file
// or folder, a read-only file system); false for a file that is not there.
bool isReadOnly(const QString &path);

// The files that reads and writes since the last call found half-written by a write in place
// that was stopped, and put back from its kept copy before going on (PutBackNotice).
QStringList takePutBackFiles();

} // namespace FilePlaces

} // namespace pigmara
