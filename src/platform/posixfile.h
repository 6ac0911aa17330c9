#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace pigmara
{

#ifdef _WIN32
// Flags of the POSIX side that mean nothing on Windows (its file system has no named pipes, and
// no handle of ours is inherited by a child), so that callers pass them on both.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#endif

// Thin, error-number-keeping wrappers over the system's file calls, for the write protocol.
// Each returns false (or nothing) with errno set when the call fails.
namespace PosixFile
{

// Closes fd as the system does (each side of the platform has its own).
void closeDescriptor(int fd);

#ifdef _WIN32
// A Windows error (GetLastError) as the error number the messages are worded from.
int errorNumberOf(unsigned long error);
#endif

// An open file descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor &&other) noexcept : m_fd(other.release()) {}
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    int release();

private:
    int m_fd = -1;
};

// A name keeps the bytes the file system has for it. Names are UTF-8 here; a byte that is not
// part of valid UTF-8 (a code page 932 name unpacked from a Windows archive) is held as the lone
// surrogate U+DC00 + byte, and given back as that byte.
QByteArray encodeName(const QString &path);
QString decodeName(const QByteArray &name);

// The path as the file system names it, for a path that came through a part of the system that
// cannot hold such bytes (a file dialog, the command line: they show each as U+FFFD): each part
// that is not there is looked for in its folder among the names that show so, and taken when
// exactly one does. A path that is there, or that matches nothing or several, is given back as it
// is.
QString nameOnDisk(const QString &path);
// What a name reaches, looked at without opening it (opening a named pipe would wait for a
// writer): a regular file with its size, a folder, something else (a device, a pipe), nothing,
// or, when it could not be looked at, errorNumber. The same on both systems, so that a caller
// needs no stat of its own.
struct Look {
    enum class Kind { Missing, Folder, Regular, Other, Unknown };
    Kind kind = Kind::Unknown;
    qint64 size = -1; // of a regular file
    int errorNumber = 0;
};
Look look(const QString &path);
// Whether anything is there by that name (a link to nothing counts).
bool exists(const QString &path);
// Whether both names reach one file (its device and inode): through links, or as two hard links
// of it. False when either cannot be looked at.
bool sameFile(const QString &a, const QString &b);
Descriptor open(const QString &path, int flags, mode_t mode = 0);
// Whether a write to the file may be tried: false when the user's own rights (not the real ones
// of a set-id start) or the file's read-only mark forbid it, errno saying why; true when nothing
// forbids it or it cannot be told (the write then says what went wrong).
bool mayWrite(const QString &path);
// One folder made for the user alone (one that is already there counts); false with errno set.
bool makeOwnFolder(const QString &path);

#ifndef _WIN32
// A file's status as the file system has it now, not as this system remembers it: a FUSE view
// keeps a file's size and identity for a while after another view of the folder replaced it,
// and reads of it end at that size. Asked so, the remembered status is renewed too. Of an open
// file, or of a name (a link itself, not followed); false with errno set when it cannot be had.
bool freshStatus(int fd, struct stat &status);
bool freshStatus(const char *name, struct stat &status);
#endif // the write protocol that uses it has no Windows side yet

// The whole file from its start, never more than maxSize + 1 bytes. size: the file's size as the
// caller has just looked at it (-1: looked at here).
std::optional<QByteArray> readAll(int fd, qint64 maxSize, qint64 size = -1);
// Whether the whole file holds exactly bytes (nothing with errno set when it cannot be read),
// compared piece by piece as it is read, without a second buffer of the file's size.
std::optional<bool> holds(int fd, const QByteArray &bytes);
bool writeAll(int fd, const QByteArray &bytes, qint64 offset = 0);
bool sync(int fd);
// Best effort: a folder that cannot be opened or synced still has the rename.
void syncFolder(const QString &folder);

} // namespace PosixFile

} // namespace pigmara
