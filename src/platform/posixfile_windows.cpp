#include "platform/posixfile.h"

#include "platform/fileread.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace pigmara
{

// The Windows side of the file calls: wide names only (the narrow calls would read a name in the
// ANSI code page), handles behind the C runtime's descriptors, and the system's errors given as
// the error numbers the callers know.
namespace PosixFile
{

namespace
{

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

bool failed()
{
    errno = errorNumberOf(::GetLastError());
    return false;
}

bool identityOf(const QString &path, BY_HANDLE_FILE_INFORMATION &info)
{
    const HANDLE h = ::CreateFileW(wide(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return failed();
    const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
    if (!ok)
        failed();
    ::CloseHandle(h);
    return ok;
}

// A name of one of the system's devices, not of a file: in the device namespace (\\.\pipe\…,
// \\.\COM1), or a name that every folder has for a device (NUL, CON, COM1, … with any
// extension). Looked at by its name alone: opening a pipe would connect to its server.
bool isDeviceName(const QString &path)
{
    const QString name = QDir::fromNativeSeparators(path);
    if (name.startsWith(QLatin1String("//./")))
        return true;
    const qsizetype start = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u':')) + 1;
    QString base = name.mid(start);
    base.truncate(base.indexOf(u'.') < 0 ? base.size() : base.indexOf(u'.'));
    while (base.endsWith(u' '))
        base.chop(1);
    base = base.toUpper();
    if (base == QLatin1String("CON") || base == QLatin1String("PRN") ||
        base == QLatin1String("AUX") || base == QLatin1String("NUL") ||
        base == QLatin1String("CONIN$") || base == QLatin1String("CONOUT$"))
        return true;
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base.at(3) >= u'1' && base.at(3) <= u'9';
}

} // namespace

int errorNumberOf(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

void closeDescriptor(int fd)
{
    ::_close(fd);
}

// Names are UTF-16 on Windows: whatever a dialog shows is the name itself.
QString nameOnDisk(const QString &path)
{
    return path;
}

Look look(const QString &path)
{
    if (isDeviceName(path))
        return {Look::Kind::Other, -1, 0};
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)) {
        const int errorNumber = errorNumberOf(::GetLastError());
        return {errorNumber == ENOENT ? Look::Kind::Missing : Look::Kind::Unknown, -1,
                errorNumber};
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {Look::Kind::Folder, -1, 0};
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return {Look::Kind::Other, -1, 0};
    return {Look::Kind::Regular, (qint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow, 0};
}

bool exists(const QString &path)
{
    return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Only the read-only mark is asked: the ACL says no when the write is tried.
bool mayWrite(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return true;
    errno = EACCES;
    return false;
}

// A folder in the user's profile is the user's alone by its inherited ACL.
bool makeOwnFolder(const QString &path)
{
    return ::CreateDirectoryW(wide(path).c_str(), nullptr) ||
           ::GetLastError() == ERROR_ALREADY_EXISTS || failed();
}

// A file's identity is its volume's serial number and its file index (the C runtime's stat
// gives every file the inode 0).
bool sameFile(const QString &a, const QString &b)
{
    BY_HANDLE_FILE_INFORMATION first;
    BY_HANDLE_FILE_INFORMATION second;
    return identityOf(a, first) && identityOf(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// Shared for reading, writing and deleting, as the editor opens its files, so that neither
// program stops the other.
Descriptor open(const QString &path, int flags, mode_t mode)
{
    DWORD access = GENERIC_READ;
    if ((flags & O_ACCMODE) == O_WRONLY)
        access = GENERIC_WRITE;
    else if ((flags & O_ACCMODE) == O_RDWR)
        access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    if ((flags & O_CREAT) && (flags & O_EXCL))
        disposition = CREATE_NEW;
    else if ((flags & O_CREAT) && (flags & O_TRUNC))
        disposition = CREATE_ALWAYS;
    else if (flags & O_CREAT)
        disposition = OPEN_ALWAYS;
    else if (flags & O_TRUNC)
        disposition = TRUNCATE_EXISTING;
    // Without any write permission in mode, a new file is made read-only.
    const DWORD attributes = (flags & O_CREAT) && mode != 0 && !(mode & 0222)
                                 ? FILE_ATTRIBUTE_READONLY
                                 : FILE_ATTRIBUTE_NORMAL;
    const HANDLE h = ::CreateFileW(wide(path).c_str(), access,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   disposition, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        failed();
        return Descriptor();
    }
    if (::GetFileType(h) != FILE_TYPE_DISK) { // a device such as NUL or COM1
        ::CloseHandle(h);
        errno = ENODEV;
        return Descriptor();
    }
    const int fd =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(h), (flags & O_ACCMODE) | O_BINARY);
    if (fd < 0)
        ::CloseHandle(h);
    return Descriptor(fd);
}

qint64 readAt(int fd, char *into, qint64 size, qint64 offset)
{
    OVERLAPPED at = {};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD n = 0;
    const DWORD want = DWORD(std::min<qint64>(size, 1 << 30));
    if (!::ReadFile(handleOf(fd), into, want, &n, &at)) {
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        failed();
        return -1;
    }
    return n;
}

qint64 sizeOf(int fd)
{
    LARGE_INTEGER length;
    return ::GetFileType(handleOf(fd)) == FILE_TYPE_DISK && ::GetFileSizeEx(handleOf(fd), &length)
               ? length.QuadPart
               : -1;
}

bool writeAll(int fd, const QByteArray &bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        OVERLAPPED at = {};
        at.Offset = DWORD(offset + done);
        at.OffsetHigh = DWORD((offset + done) >> 32);
        DWORD n = 0;
        const DWORD want = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        if (!::WriteFile(handleOf(fd), bytes.constData() + done, want, &n, &at))
            return failed();
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool sync(int fd)
{
    return ::FlushFileBuffers(handleOf(fd)) != 0 || failed();
}

// Windows has no flush of a folder: a rename made with MOVEFILE_WRITE_THROUGH is durable when it
// returns.
void syncFolder(const QString &)
{
}

} // namespace PosixFile

} // namespace pigmara
