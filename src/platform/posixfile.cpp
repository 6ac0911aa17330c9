#include "platform/posixfile.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace PosixFile
{

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0) {
        const int saved = errno; // a close must not hide the error being reported
        ::close(m_fd);
        errno = saved;
    }
}

int Descriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

namespace
{

constexpr char16_t EscapeBase = 0xdc00; // U+DC80…U+DCFF hold the bytes 80…FF

bool isEscape(char16_t c)
{
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xff;
}

// The length of the valid UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype sequenceAt(const unsigned char *bytes, qsizetype left)
{
    const unsigned char b = bytes[0];
    if (b < 0x80)
        return 1;
    qsizetype length;
    char32_t lowest;
    if (b >= 0xc2 && b <= 0xdf)
        length = 2, lowest = 0x80;
    else if (b >= 0xe0 && b <= 0xef)
        length = 3, lowest = 0x800;
    else if (b >= 0xf0 && b <= 0xf4)
        length = 4, lowest = 0x10000;
    else
        return 0;
    if (left < length)
        return 0;
    char32_t c = b & (0x3f >> (length - 1));
    for (qsizetype i = 1; i < length; ++i) {
        if ((bytes[i] & 0xc0) != 0x80)
            return 0;
        c = (c << 6) | (bytes[i] & 0x3f);
    }
    // No overlong forms, no surrogates (those are ours), nothing past U+10FFFF.
    if (c < lowest || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        return 0;
    return length;
}

} // namespace

QByteArray encodeName(const QString &path)
{
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return isEscape(c.unicode()); }))
        return path.toUtf8();
    QByteArray name;
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isEscape(path[i].unicode())) {
            name += QStringView(path).mid(from, i - from).toUtf8();
            name += char(path[i].unicode() - EscapeBase);
            from = i + 1;
        }
    }
    return name + QStringView(path).mid(from).toUtf8();
}

QString decodeName(const QByteArray &name)
{
    if (name.isValidUtf8())
        return QString::fromUtf8(name);
    QString path;
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.constData());
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = sequenceAt(bytes + i, name.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        path += QString::fromUtf8(name.constData() + from, i - from);
        path += QChar(char16_t(EscapeBase + bytes[i]));
        from = ++i;
    }
    return path + QString::fromUtf8(name.constData() + from, name.size() - from);
}

namespace
{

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

bool exists(const QString &path)
{
    struct stat status;
    return ::lstat(encodeName(path).constData(), &status) == 0;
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
        if (!exists(found + part) && part.contains(QChar::ReplacementCharacter)) {
            QString only;
            int matches = 0;
            if (DIR *listing = ::opendir(encodeName(folder).constData())) {
                while (const struct dirent *entry = ::readdir(listing)) {
                    const QByteArray raw(entry->d_name);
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

std::optional<QByteArray> readAll(int fd, qint64 maxSize, qint64 size)
{
    // Straight into a buffer of the file's size and one byte more, which tells whether it grew;
    // a file that grew or tells no size goes on in pieces.
    if (size < 0) {
        struct stat status;
        size = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
    }
    QByteArray bytes(std::min(size, maxSize) + 1, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        if (offset == bytes.size()) {
            if (offset > maxSize)
                break;
            bytes.resize(std::min(maxSize + 1, offset + (qint64(1) << 16)));
        }
        const ssize_t n =
            ::pread(fd, bytes.data() + offset, size_t(bytes.size() - offset), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        offset += n;
    }
    bytes.truncate(offset);
    return bytes;
}

std::optional<bool> holds(int fd, const QByteArray &bytes)
{
    char piece[1 << 16];
    qint64 offset = 0;
    for (;;) {
        // One byte past the end tells that the file is longer.
        const size_t want = size_t(std::min<qint64>(sizeof piece, bytes.size() - offset + 1));
        const ssize_t n = ::pread(fd, piece, want, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return offset == bytes.size();
        if (offset + n > bytes.size() || std::memcmp(piece, bytes.constData() + offset, n) != 0)
            return false;
        offset += n;
    }
}

bool writeAll(int fd, const QByteArray &bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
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
    const int saved = errno;
    const Descriptor fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd.isOpen())
        ::fsync(fd.get());
    errno = saved;
}

} // namespace PosixFile
