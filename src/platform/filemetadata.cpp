#include "platform/filemetadata.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace pigmara
{

namespace
{

// The names of fd's extended attributes; empty where the file system has none. Most files have
// none or a few: one call, with room for them; a longer list is asked for its size first.
std::optional<QList<QByteArray>> attributeNames(int fd)
{
    QByteArray list(1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::flistxattr(fd, list.data(), size_t(list.size()));
        if (got < 0 && errno == ERANGE) { // grew meanwhile, or more than there was room for
            const ssize_t size = ::flistxattr(fd, nullptr, 0);
            if (size < 0)
                return std::nullopt;
            list.resize(size + 1024);
            continue;
        }
        if (got < 0)
            return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
        list.truncate(got);
        QList<QByteArray> names = list.split('\0');
        names.removeAll(QByteArray());
        return names;
    }
}

std::optional<QByteArray> attributeValue(int fd, const QByteArray &name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, '\0');
        const ssize_t got = ::fgetxattr(fd, name.constData(), value.data(), size_t(size));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        return value;
    }
}

} // namespace

std::optional<FileMetadata> FileMetadata::of(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    FileMetadata metadata;
    metadata.mode = status.st_mode & 07777;
    metadata.owner = status.st_uid;
    metadata.group = status.st_gid;
    const std::optional<QList<QByteArray>> names = attributeNames(fd);
    if (!names)
        return std::nullopt;
    for (const QByteArray &name : *names) {
        const std::optional<QByteArray> value = attributeValue(fd, name);
        if (!value && errno == ENODATA)
            continue; // removed meanwhile
        if (!value)
            return std::nullopt;
        metadata.attributes.append({name, *value});
    }
    return metadata;
}

bool FileMetadata::applyTo(int fd) const
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return false;
    // Only what differs is changed: a user may give a file their own group, never another owner.
    bool changed = false;
    if (status.st_uid != owner || status.st_gid != group) {
        if (::fchown(fd, status.st_uid != owner ? owner : uid_t(-1),
                     status.st_gid != group ? group : gid_t(-1)) != 0)
            return false;
        changed = true;
    }
    // A new file may have been given attributes of its own (an ACL from the folder's default).
    const std::optional<QList<QByteArray>> present = attributeNames(fd);
    if (!present)
        return false;
    for (const QByteArray &name : *present) {
        bool kept = false;
        for (const auto &attribute : attributes)
            kept = kept || attribute.first == name;
        // A security label is the system's to give; the one the new file got stays.
        if (!kept && !name.startsWith("security.")) {
            if (::fremovexattr(fd, name.constData()) != 0)
                return false;
            changed = true;
        }
    }
    for (const auto &[name, value] : attributes) {
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
        changed = true;
    }
    // Nothing changed and the mode is already the one wanted (a new file of the usual mode):
    // the status read first still holds.
    if (!changed && (status.st_mode & 07777) == mode)
        return true;
    // Last: a change of owner clears the set-id bits, and an ACL sets the group bits.
    if (::fchmod(fd, mode) != 0)
        return false;
    if (::fstat(fd, &status) != 0)
        return false;
    if ((status.st_mode & 07777) != mode || status.st_uid != owner || status.st_gid != group) {
        errno = EPERM;
        return false;
    }
    return true;
}

} // namespace pigmara
