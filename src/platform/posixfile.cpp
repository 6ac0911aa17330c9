/*
 * Wraps POSIX calls on files and folders so that callers get a plain result, with errno telling
 * why a system call failed. QString paths go through encodeName just before each call, and open
 * returns a Descriptor that owns the number, which the reading, writing and syncing functions only
 * borrow. No state is kept between calls, so what a look at a name found may be outdated once it
 * is opened.
 */
#include "platform/posixfile.h"

#include "platform/fileread.h"

#include <QStringList>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace pigmara
{

namespace PosixFile
{

void closeDescriptor(int fd)
{
    ::close(fd);
}

namespace
{

// Asks statx to fetch the attributes anew rather than accept cached ones. Fields not copied below,
// such as the access time and block count, are zero on this path but filled by the fallback, so
// callers must not rely on them.
bool freshStatusAt(int folder, const char *name, int flags, struct stat &status)
{
#ifdef STATX_BASIC_STATS
    struct statx fresh;
    if (::statx(folder, name, flags | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) == 0) {
        status = {};
        status.st_dev = makedev(fresh.stx_dev_major, fresh.stx_dev_minor);
        status.st_ino = fresh.stx_ino;
        status.st_mode = fresh.stx_mode;
        status.st_nlink = fresh.stx_nlink;
        status.st_uid = fresh.stx_uid;
        status.st_gid = fresh.stx_gid;
        status.st_size = qint64(fresh.stx_size);
        status.st_mtim = {fresh.stx_mtime.tv_sec, fresh.stx_mtime.tv_nsec};
        status.st_ctim = {fresh.stx_ctime.tv_sec, fresh.stx_ctime.tv_nsec};
        return true;
    }
    // A kernel without statx falls through to the older calls; another error is the answer itself,
    // with errno kept.
    if (errno != ENOSYS)
        return false;
#endif
    return (flags & AT_EMPTY_PATH) ? ::fstat(folder, &status) == 0
                                   : ::fstatat(folder, name, &status, flags) == 0;
}

} // namespace

bool freshStatus(int fd, struct stat &status)
{
    return freshStatusAt(fd, "", AT_EMPTY_PATH, status);
}

bool freshStatus(const char *name, struct stat &status)
{
    return freshStatusAt(AT_FDCWD, name, AT_SYMLINK_NOFOLLOW, status);
}

Look look(const QString &path)
{
    struct stat status;
    if (::stat(encodeName(path).constData(), &status) != 0)
        return {errno == ENOENT ? Look::Kind::Missing : Look::Kind::Unknown, -1, errno};
    if (S_ISDIR(status.st_mode))
        return {Look::Kind::Folder, -1, 0};
    if (!S_ISREG(status.st_mode))
        return {Look::Kind::Other, -1, 0};
    return {Look::Kind::Regular, qint64(status.st_size), 0};
}

bool exists(const QString &path)
{
    struct stat status;
    return ::lstat(encodeName(path).constData(), &status) == 0;
}

bool mayWrite(const QString &path)
{
    if (::faccessat(AT_FDCWD, encodeName(path).constData(), W_OK, AT_EACCESS) == 0)
        return true;
    return !(errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY);
}

bool makeOwnFolder(const QString &path)
{
    return ::mkdir(encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(encodeName(a).constData(), &first) == 0 &&
           ::stat(encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString nameOnDisk(const QString &path)
{
    if (path.isEmpty() || exists(path) || !path.contains(QChar::ReplacementCharacter))
        return path;
    QString found = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype p = 0; p < parts.size(); ++p) {
        QString part = parts[p];
        const QString folder = found.isEmpty() ? QStringLiteral(".") : found;
        // found is empty or ends in a slash here, so the part can be joined directly.
        if (!exists(found + part) && part.contains(QChar::ReplacementCharacter)) {
            QString only;
            int matches = 0;
            if (DIR *listing = ::opendir(encodeName(folder).constData())) {
                while (const struct dirent *entry = ::readdir(listing)) {
                    const QByteArray raw(entry->d_name);
                    // fromUtf8 shows invalid bytes as U+FFFD, as the given path does, while
                    // decodeName keeps them. Two names differing only in such a byte both match,
                    // so matches becomes 2 and the path is returned unchanged.
                    if (QString::fromUtf8(raw) == part && ++matches == 1)
                        only = decodeName(raw);
                }
                ::closedir(listing);
            }
            if (matches != 1)
                return path; // nothing, or no telling which
            part = only;
        }
        found += part;
        if (p + 1 < parts.size())
            found += u'/';
    }
    return found;
}

Descriptor open(const QString &path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

qint64 readAt(int fd, char *into, qint64 size, qint64 offset)
{
    ssize_t n;
    do
        n = ::pread(fd, into, size_t(size), offset);
    while (n < 0 && errno == EINTR);
    return n;
}

qint64 sizeOf(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? qint64(status.st_size) : -1;
}

// Writes at explicit offsets, so the descriptor's own position is not used. A short write goes on
// where it stopped: if 4 of 10 bytes went out, the next call sends 6 at offset + 4. The file is
// never shortened, so a longer old tail stays until the caller resizes it.
bool writeAll(int fd, const QByteArray &bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes no bytes sets no errno, so the caller is given one to report.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool sync(int fd)
{
    return ::fsync(fd) == 0;
}

void syncFolder(const QString &folder)
{
    // A failure here is ignored, so it must not replace an errno the caller still needs.
    const int saved = errno;
    const Descriptor fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd.isOpen())
        ::fsync(fd.get());
    errno = saved;
}

} // namespace PosixFile

} // namespace pigmara
