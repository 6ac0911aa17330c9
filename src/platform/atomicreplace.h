#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace pigmara
{

// Makes the file's new bytes from its old ones (nullptr: there is no file yet). May throw
// ProfileError; is called again with the file's new content when another program changed it
// while it was being written.
using ReplaceEdit = std::function<QByteArray(const QByteArray *old)>;

// Replaces the file at path with what edit makes of it, all or nothing, keeping its metadata:
// - our own writers are serialised by a lock on the file's folder (no file of its own), and the
//   file is read, edited and confirmed unchanged under it before it is replaced; when it changed,
//   the edit is made again on the new content, a few times;
// - the file is the one the system reaches by path: its folder resolved through every link, a
//   link in its last part followed from the link's own folder; a link stays a link;
// - a temporary file of a short name of our own, new for each write, in the same folder is
//   written, synced, given the file's mode, owner, group and extended attributes, and put in its
//   place only while the file is still the one read (exchanged with it where the system can, so
//   that even a writer that shares no lock with us loses nothing); the temporary files that
//   killed writes left, which nobody holds a lock on, are removed first;
// - where that cannot keep the file as it is (folder forbids new files, other hard links, a
//   mount of its own, an owner we may not give), the bytes are written in place behind a kept
//   copy (see InPlaceWrite).
// A write in place stopped half-way before is put back first (see PutBackNotice), and the edit
// made on the old bytes. Throws ProfileError naming the file and the reason; the file is then as
// it was (or put back).
void replaceFile(const QString &path, const ReplaceEdit &edit);

// Before a read: puts back the old bytes of a write in place that was stopped half-way (true,
// and noted in PutBackNotice); without such a write it costs one look for the copy. Throws
// ProfileError (a read failure) only when another writer of ours kept the file half-written
// longer than it waits.
bool putBackStoppedWrite(const QString &path);

} // namespace pigmara
