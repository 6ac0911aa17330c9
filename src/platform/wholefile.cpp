#include "platform/fileread.h"
#include "platform/posixfile.h"

#include <algorithm>
#include <cstring>

// The whole-file reads, the same on both systems over each side's read at an offset.
namespace pigmara
{

namespace PosixFile
{

std::optional<QByteArray> readAll(int fd, qint64 maxSize, qint64 size)
{
    // Straight into a buffer of the file's size and one byte more, which tells whether it grew;
    // a file that grew or tells no size goes on in pieces.
    if (size < 0)
        size = std::max<qint64>(sizeOf(fd), 0);
    QByteArray bytes(std::min(size, maxSize) + 1, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        if (offset == bytes.size()) {
            if (offset > maxSize)
                break;
            bytes.resize(std::min(maxSize + 1, offset + (qint64(1) << 16)));
        }
        const qint64 n = readAt(fd, bytes.data() + offset, bytes.size() - offset, offset);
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
        const qint64 want = std::min<qint64>(sizeof piece, bytes.size() - offset + 1);
        const qint64 n = readAt(fd, piece, want, offset);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return offset == bytes.size();
        if (offset + n > bytes.size() ||
            std::memcmp(piece, bytes.constData() + offset, size_t(n)) != 0)
            return false;
        offset += n;
    }
}

} // namespace PosixFile

} // namespace pigmara
