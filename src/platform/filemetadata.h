#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

#include <sys/types.h>

namespace pigmara
{

// What a file carries besides its bytes, so that a replacement can be given the same: the mode
// bits, owner, group and extended attributes (the ACL among them, as system.posix_acl_access).
struct FileMetadata {
    mode_t mode = 0; // permission bits with set-id and sticky bits
    uid_t owner = 0;
    gid_t group = 0;
    QList<QPair<QByteArray, QByteArray>> attributes; // name, value

    // Of an open file; nothing (errno set) when its attributes cannot be listed.
    static std::optional<FileMetadata> of(int fd);
    // Gives the open file fd exactly this metadata; false (errno set) when that is not
    // permitted or not possible: the caller must then not put fd in the file's place.
    bool applyTo(int fd) const;
};

} // namespace pigmara
