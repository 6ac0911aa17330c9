/*
 * Wraps POSIX descriptor calls for reading, comparing, writing and syncing files. Descriptor owns
 * one descriptor and closes it on destruction, while the free functions borrow a plain int and
 * leave it open. Reads and writes pass explicit offsets, so they neither use nor move the file
 * position. Failures come back as a negative descriptor, an empty optional or false, with the
 * reason in errno.
 */
#include "profile/posixfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace PosixFile
{

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    // Without this test a self-move would close the descriptor and then keep its number.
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

QByteArray encodeName(const QString &path)
{
    return QFile::encodeName(path);
}

QString decodeName(const QByteArray &name)
{
    return QFile::decodeName(name);
}

Descriptor open(const QString &path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

// At most maxSize + 1 bytes come back, so a result longer than maxSize means the file is over the
// limit. With maxSize 100 and a 250-byte file, the buffer is 101 bytes, fills up, and the loop
// stops there.
std::optional<QByteArray> readAll(int fd, qint64 maxSize)
{
    // Straight into a buffer of the file's size and one byte more, which tells whether it grew;
    // a file that grew or tells no size goes on in pieces.
    struct stat status;
    const qint64 size = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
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
        // The length test comes first, so memcmp never reads past the end of bytes.
        if (offset + n > bytes.size() || std::memcmp(piece, bytes.constData() + offset, n) != 0)
            return false;
        offset += n;
    }
}

// Overwrites in place without truncating: older content past the written range stays, and a
// failure can leave part of bytes written.
bool writeAll(int fd, const QByteArray &bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the caller to report.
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
    // fd is closed after this line, but its destructor keeps errno as restored here.
    errno = saved;
}

} // namespace PosixFile
