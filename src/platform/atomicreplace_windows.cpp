#include "platform/atomicreplace.h"

#include "platform/filemessages.h"
#include "platform/filesizelimit.h"
#include "platform/inplacewrite.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"
#include "platform/putbacknotice.h"
#include "platform/writefault.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace pigmara
{

// The Windows side of replacing a file. Windows has no exchange of two files and no lock on a
// folder, so: our writers in one folder are serialised by a named mutex of that folder's
// identity; the file is read, edited and confirmed unchanged, and then ReplaceFileW puts the new
// file in its place, keeping the old one's attributes, ACL and named streams (a downloaded file's
// Zone.Identifier), and leaves the old one under a name of this write's own, which is checked to
// be the file read; when another program put a file there meanwhile, that file is put back and
// the edit made again on it. A file that must be written in place (other hard links, a program
// that holds it open without delete sharing) is written in place behind a kept copy (see
// InPlaceWrite).
namespace
{

using Code = FailureReason::Code;

constexpr int Attempts = 5;
constexpr DWORD LockWaitMilliseconds = 10000;

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

int lastErrorNumber();

[[noreturn]] void fail(const QString &path, Code code)
{
    throw ProfileError::writeFailed(path, FailureReason::of(code));
}

[[noreturn]] void failWithLastError(const QString &path)
{
    FileMessages::throwWriteFailure(path, lastErrorNumber());
}

// The error number of the last failed call, as the wrappers give it.
int lastErrorNumber()
{
    return PosixFile::errorNumberOf(::GetLastError());
}

struct Identity {
    DWORD volume = 0;
    quint64 index = 0;
    DWORD links = 0;
    DWORD attributes = 0;
    bool sameFileAs(const Identity &other) const
    {
        return volume == other.volume && index == other.index;
    }
};

bool identityOf(HANDLE h, Identity &identity)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info))
        return false;
    identity.volume = info.dwVolumeSerialNumber;
    identity.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.links = info.nNumberOfLinks;
    identity.attributes = info.dwFileAttributes;
    return true;
}

// Of a file or folder by name; false when it cannot be opened (nothing there, say).
bool identityOf(const QString &path, Identity &identity)
{
    const HANDLE h = ::CreateFileW(wide(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = identityOf(h, identity);
    ::CloseHandle(h);
    return ok;
}

QString folderOf(const QString &target)
{
    return target.left(target.lastIndexOf(u'/') + 1);
}

// Ours, for this file only: a name that cannot be too long and that the next write recognises.
QString ownName(const QString &target, const QString &suffix)
{
    const QByteArray hash = QCryptographicHash::hash(
        target.mid(target.lastIndexOf(u'/') + 1).toUtf8(), QCryptographicHash::Sha256);
    return folderOf(target) + QStringLiteral(".pigmara-") +
           QString::fromLatin1(hash.toHex().left(16)) + u'-' +
           QString::number(QRandomGenerator::system()->generate64() & 0xffffffffffull, 16) +
           suffix;
}

// One writer of ours per folder: a mutex named after the folder's identity, so that every name
// of the folder finds the same one.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
    {
        Identity identity;
        if (!identityOf(folder, identity))
            return; // no folder: the read says so
        const std::wstring name = L"Local\\Pigmara-write-" + std::to_wstring(identity.volume) +
                                  L"-" + std::to_wstring(identity.index);
        m_mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
        if (!m_mutex)
            return;
        const int fault = injectedWriteFault(WriteStep::LockFolder);
        if (fault == ETIMEDOUT) { // a test's: held all the time waited
            m_timedOut = true;
            return;
        }
        const DWORD waited = ::WaitForSingleObject(m_mutex, LockWaitMilliseconds);
        m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        m_timedOut = waited == WAIT_TIMEOUT;
    }
    ~FolderLock()
    {
        if (m_held)
            ::ReleaseMutex(m_mutex);
        if (m_mutex)
            ::CloseHandle(m_mutex);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool timedOut() const { return m_timedOut; }
    bool held() const { return m_held; }

private:
    HANDLE m_mutex = nullptr;
    bool m_held = false;
    bool m_timedOut = false;
};

// The names beside the file that writes of it make: one stem, then a suffix of their own.
QString stemOf(const QString &target)
{
    const QString pattern = ownName(target, QString());
    return pattern.left(pattern.lastIndexOf(u'-') + 1);
}

// ReplaceFileW is not one step: a write killed inside it can leave no file by the name, and the
// old one under that write's own name (.old). Put back, the last one so moved; true when one
// was. Only under the folder's lock, where no other writer of ours is between its steps.
bool restoreMovedAside(const QString &target)
{
    if (::GetFileAttributesW(wide(target).c_str()) != INVALID_FILE_ATTRIBUTES ||
        ::GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    WIN32_FIND_DATAW entry;
    const HANDLE listing =
        ::FindFirstFileW(wide(stemOf(target) + QStringLiteral("*.old")).c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return false;
    QString last;
    FILETIME lastWritten = {};
    do {
        if (last.isEmpty() || ::CompareFileTime(&entry.ftLastWriteTime, &lastWritten) > 0) {
            last = QString::fromWCharArray(entry.cFileName);
            lastWritten = entry.ftLastWriteTime;
        }
    } while (::FindNextFileW(listing, &entry));
    ::FindClose(listing);
    return ::MoveFileExW(wide(folderOf(target) + last).c_str(), wide(target).c_str(),
                         MOVEFILE_WRITE_THROUGH) != 0;
}

// Removes what killed writes of this file left beside it: the names of ours, while no other
// writer of ours is in the folder (and after a file moved aside was put back).
void removeLeftovers(const QString &target)
{
    const QString stem = stemOf(target);
    WIN32_FIND_DATAW entry;
    const HANDLE listing = ::FindFirstFileW(wide(stem + u'*').c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    const QString folder = folderOf(target);
    do {
        const QString name = QString::fromWCharArray(entry.cFileName);
        if (name.endsWith(QStringLiteral(".tmp")) || name.endsWith(QStringLiteral(".old")))
            ::DeleteFileW(wide(folder + name).c_str());
    } while (::FindNextFileW(listing, &entry));
    ::FindClose(listing);
}

struct Current {
    std::optional<QByteArray> bytes;
    PosixFile::Descriptor fd;
    Identity identity;
};

Current readCurrent(const QString &path, const QString &target)
{
    Current current;
    current.fd = PosixFile::open(target, O_RDONLY);
    if (!current.fd.isOpen()) {
        if (errno == ENODEV)
            fail(path, Code::NotRegularFile);
        if (errno != ENOENT)
            FileMessages::throwWriteFailure(path, errno);
        Identity folder;
        if (!identityOf(folderOf(target), folder) ||
            !(folder.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            // Windows says only "not found" where a file stands for a folder in the path.
            if (PosixFile::look(folderOf(target).chopped(1)).kind ==
                PosixFile::Look::Kind::Regular)
                FileMessages::throwWriteFailure(path, ENOTDIR);
            fail(path, Code::FolderNotFound);
        }
        return current;
    }
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(current.fd.get()));
    if (!identityOf(h, current.identity))
        failWithLastError(path);
    if (current.identity.attributes & FILE_ATTRIBUTE_DIRECTORY)
        fail(path, Code::NotRegularFile);
    current.bytes = PosixFile::readAll(current.fd.get(), MaxProfileFileSize);
    if (!current.bytes)
        FileMessages::throwWriteFailure(path, errno);
    if (current.bytes->size() > MaxProfileFileSize)
        throw ProfileError::writeFailed(path, FileMessages::tooLarge());
    return current;
}

// Still the same file with the same bytes as when it was read (or still no file at all)?
bool unchanged(const QString &target, const Current &current)
{
    Identity now;
    if (!identityOf(target, now))
        return !current.bytes && ::GetLastError() == ERROR_FILE_NOT_FOUND;
    if (!current.bytes || !now.sameFileAs(current.identity))
        return false;
    const std::optional<bool> same = PosixFile::holds(current.fd.get(), *current.bytes);
    return same && *same;
}

enum class Outcome { Done, Changed, InPlace };

// The new bytes in a temporary file of this write's own, flushed; its name, or a failure.
QString writeTemporary(const QString &path, const QString &target, const QByteArray &bytes)
{
    if (const int fault = injectedWriteFault(WriteStep::CreateTemporary))
        FileMessages::throwWriteFailure(path, fault);
    const QString name = ownName(target, QStringLiteral(".tmp"));
    PosixFile::Descriptor fd = PosixFile::open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!fd.isOpen())
        FileMessages::throwWriteFailure(path, errno);
    auto check = [&](WriteStep step, bool ok) {
        const int errorNumber = errno;
        int fault = injectedWriteFault(step);
        if (!fault && !ok)
            fault = errorNumber;
        if (fault) {
            fd = PosixFile::Descriptor();
            ::DeleteFileW(wide(name).c_str());
            FileMessages::throwWriteFailure(path, fault);
        }
    };
    check(WriteStep::Write, PosixFile::writeAll(fd.get(), bytes));
    check(WriteStep::Flush, PosixFile::sync(fd.get()));
    return name;
}

Outcome replace(const QString &path, const QString &target, const Current &current,
                const QByteArray &bytes)
{
    const QString temporary = writeTemporary(path, target, bytes);
    auto dropTemporary = [&] { ::DeleteFileW(wide(temporary).c_str()); };
    if (const int fault = injectedWriteFault(WriteStep::Commit)) {
        dropTemporary();
        FileMessages::throwWriteFailure(path, fault);
    }
    if (!unchanged(target, current)) {
        dropTemporary();
        return Outcome::Changed;
    }
    if (!current.bytes) {
        // A new file never takes the place of one made meanwhile.
        if (::MoveFileExW(wide(temporary).c_str(), wide(target).c_str(), MOVEFILE_WRITE_THROUGH))
            return Outcome::Done;
        const DWORD error = ::GetLastError();
        dropTemporary();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
            return Outcome::Changed;
        ::SetLastError(error);
        failWithLastError(path);
    }
    if (const int fault = injectedWriteFault(WriteStep::Exchange); fault && fault != EINVAL) {
        dropTemporary();
        FileMessages::throwWriteFailure(path, fault);
    }
    // ReplaceFileW gives the new file the old one's attributes on Windows; Wine's does not, so
    // the ones a user sets (hidden, system, not indexed) are given to it first.
    const DWORD kept = current.identity.attributes &
                       (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE);
    if (kept)
        ::SetFileAttributesW(wide(temporary).c_str(), kept);
    const QString aside = ownName(target, QStringLiteral(".old"));
    if (!::ReplaceFileW(wide(target).c_str(), wide(temporary).c_str(), wide(aside).c_str(),
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) // the old file went aside: back
            ::MoveFileExW(wide(aside).c_str(), wide(target).c_str(), MOVEFILE_WRITE_THROUGH);
        dropTemporary();
        if (error == ERROR_FILE_NOT_FOUND)
            return Outcome::Changed;
        // Held open without delete sharing (as the editor may hold its files): written in
        // place.
        if (error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_SHARING_VIOLATION ||
            error == ERROR_ACCESS_DENIED)
            return Outcome::InPlace;
        ::SetLastError(error);
        failWithLastError(path);
    }
    Identity old;
    const bool wasRead = identityOf(aside, old) && old.sameFileAs(current.identity) &&
                         PosixFile::holds(current.fd.get(), *current.bytes) == std::optional(true);
    if (wasRead) {
        ::DeleteFileW(wide(aside).c_str());
        // ReplaceFileW has no write-through of its own: the new file's data were flushed before,
        // and its place in the folder is flushed with it now (best effort: a program that
        // shares no writing keeps us from opening it so).
        const HANDLE placed =
            ::CreateFileW(wide(target).c_str(), GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (placed != INVALID_HANDLE_VALUE) {
            ::FlushFileBuffers(placed);
            ::CloseHandle(placed);
        }
        return Outcome::Done;
    }
    // Another program's file came out: it goes back, and ours, made from the file read, goes.
    if (!::MoveFileExW(wide(aside).c_str(), wide(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failWithLastError(path);
    return Outcome::Changed;
}

// The bytes written where they are, behind a kept copy, only while it is still the file read;
// a program that does not even share writing keeps the file busy.
Outcome replaceInPlace(const QString &path, const QString &target, const Current &current,
                       const QByteArray &bytes)
{
    const PosixFile::Descriptor fd = PosixFile::open(target, O_RDWR);
    if (!fd.isOpen())
        FileMessages::throwWriteFailure(path, errno);
    Identity opened;
    if (!identityOf(reinterpret_cast<HANDLE>(::_get_osfhandle(fd.get())), opened))
        failWithLastError(path);
    if (const int fault = injectedWriteFault(WriteStep::Commit))
        FileMessages::throwWriteFailure(path, fault);
    if (!opened.sameFileAs(current.identity) || !unchanged(target, current))
        return Outcome::Changed;
    InPlaceWrite::write(target, fd.get(), *current.bytes, bytes);
    return Outcome::Done;
}

} // namespace

bool putBackStoppedWrite(const QString &path)
{
    const QString target = QDir::fromNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
    const bool missing = !PosixFile::exists(target);
    if (!missing && !InPlaceWrite::hasUnfinishedWrite(target))
        return false; // the usual case: two looks, no lock
    const FolderLock lock(folderOf(target));
    if (missing) {
        if (lock.timedOut() || !restoreMovedAside(target))
            return false; // then read as it is
        PutBackNotice::record(path);
        return true;
    }
    // A write in place that holds the lock all the while may be stuck half-way: its bytes are
    // not shown as good.
    if (lock.timedOut())
        throw ProfileError::readFailed(path, FailureReason::of(Code::OtherWriterBusy));
    try {
        if (!InPlaceWrite::recover(target))
            return false;
    } catch (const ProfileError &e) {
        if (e.reason().code == Code::StoppedWriteChanged)
            return false;
        throw ProfileError::readFailed(path, e.reason());
    }
    PutBackNotice::record(path);
    return true;
}

void replaceFile(const QString &path, const ReplaceEdit &edit)
{
    const QString target = QDir::fromNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
    const FolderLock lock(folderOf(target));
    if (lock.timedOut())
        fail(path, Code::OtherWriterBusy);
    // The old file of a replace killed half-way, or the old bytes of a write in place stopped
    // half-way, are put back, and the edit is made on them.
    if ((lock.held() && restoreMovedAside(target)) || InPlaceWrite::recover(target))
        PutBackNotice::record(path);
    if (lock.held())
        removeLeftovers(target);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Current current = readCurrent(path, target);
        const QByteArray bytes = edit(current.bytes ? &*current.bytes : nullptr);
        if (current.bytes && (current.identity.attributes & FILE_ATTRIBUTE_READONLY))
            FileMessages::throwWriteFailure(path, EACCES);
        // A replace would split the file from its other hard links.
        Outcome outcome = current.bytes && current.identity.links > 1
                              ? Outcome::InPlace
                              : replace(path, target, current, bytes);
        if (outcome == Outcome::InPlace)
            outcome = replaceInPlace(path, target, current, bytes);
        if (outcome == Outcome::Done)
            return;
    }
    fail(path, Code::ChangedTooOften);
}

} // namespace pigmara
