#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Makes the file's new bytes from its old ones (nullptr: there is no file yet). May throw
// ProfileError; is called again with the file's new content when another program changed it
// while it was being written.
using ReplaceEdit = std::function<QByteArray(const QByteArray *old)>;

// Replaces the file at path with what edit makes of it, all or nothing, keeping its metadata:
// - our own writers are serialised by a lock on the file's folder (no file of its own), and the
//   file is read, edited and confirmed unchanged under it before it is replaced; when it changed,
//   the edit is made again on the new content, a few times;
// - a temporary file of a short name of our own in the same folder is written, synced, given the
//   file's mode, owner, group and extended attributes, and renamed over it (a symbolic link is
//   written through to its target); a leftover one from a killed write is removed first;
// - where that cannot keep the file as it is (folder forbids new files, other hard links, a
//   mount of its own, an owner we may not give), the bytes are written in place behind a kept
//   copy (see InPlaceWrite).
// Throws ProfileError naming the file and the reason; the file is then as it was.
void replaceFile(const QString &path, const ReplaceEdit &edit);

// Before a read: puts back the old bytes of a write in place that was stopped half-way (true:
// the caller tells the user). Never throws; without such a write it costs one look for the copy.
bool putBackStoppedWrite(const QString &path);
