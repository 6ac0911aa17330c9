#pragma once

#include <QByteArray>
#include <QString>

namespace pigmara
{

// Writing a file's bytes where they are, for when it cannot be replaced by a renamed copy (its
// folder forbids new files, it has other hard links, it is mounted on its own, or the copy could
// not be given its owner). Such a write is not atomic, so a copy of the old bytes and of the new
// ones is kept first in the user's own folder (unfinishedWritesFolder), named after the file's
// device and inode, so that whatever name reaches the file (another hard link, a linked folder)
// finds it; a write killed half-way is found there by the next read or write of the file, which
// puts the old bytes back.
namespace InPlaceWrite
{

// Where the copies are kept: $XDG_STATE_HOME/pigmara, else ~/.local/state/pigmara, empty when
// neither is set (a write in place is then refused); on Windows %LOCALAPPDATA%\Pigmara.
QString unfinishedWritesFolder();

// Overwrites the file open as fd (read and write) at path, whose bytes are old, with bytes.
// Throws ProfileError when it cannot, after putting the old bytes back.
void write(const QString &path, int fd, const QByteArray &old, const QByteArray &bytes);

// Whether a write in place of the file at path left its copy, whole or still being made (that
// write was stopped, or is running).
bool hasUnfinishedWrite(const QString &path);

// Looks for a write of path that was stopped half-way. Returns true when one was found and the
// old bytes are back (the caller tells the user). Throws ProfileError when the file was changed
// since, so that the kept copy cannot be put back safely.
bool recover(const QString &path);

} // namespace InPlaceWrite

} // namespace pigmara
