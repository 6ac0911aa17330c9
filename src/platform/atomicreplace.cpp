#include "platform/atomicreplace.h"

#include "platform/filemessages.h"
#include "platform/filemetadata.h"
#include "platform/filesizelimit.h"
#include "platform/inplacewrite.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"
#include "platform/putbacknotice.h"
#include "platform/writefault.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pigmara
{

namespace
{

using PosixFile::Descriptor;
using PosixFile::encodeName;

constexpr int Attempts = 5;                  // edits made again on content changed meanwhile
constexpr std::chrono::seconds LockWait{10}; // for another writer of ours in the same folder
constexpr int SymbolicLinksFollowed = 40;
// For a writer without the exchange between its two renames, which take milliseconds; one that
// leaves the file missing longer was killed there.
constexpr std::chrono::seconds AsideWait{2};
// A file moved aside that is still there when the file is back is a killed write's leftover:
// removed once it is this old, never while a live write could still be using it.
constexpr std::chrono::minutes AsideStale{10};

using Code = FailureReason::Code;

[[noreturn]] void fail(const QString &path, const FailureReason &reason)
{
    throw ProfileError::writeFailed(path, reason);
}

[[noreturn]] void fail(const QString &path, Code code)
{
    fail(path, FailureReason::of(code));
}

// The file a path names, resolved as the system resolves it: its folder through every link,
// then a link in its last part followed from the link's own folder, again and again. That file is
// replaced, and a link to it stays a link. Throws ProfileError when its folder cannot be found.
QString targetOf(const QString &path)
{
    QByteArray name = encodeName(path);
    for (int links = 0; links < SymbolicLinksFollowed; ++links) {
        const qsizetype cut = name.lastIndexOf('/');
        const QByteArray folder = cut < 0 ? QByteArray(".") : cut == 0 ? "/" : name.left(cut);
        const QByteArray last = name.mid(cut + 1);
        char *real = ::realpath(folder.constData(), nullptr);
        if (!real) {
            if (errno == ENOENT || errno == ENOTDIR)
                fail(path, Code::FolderNotFound);
            FileMessages::throwWriteFailure(path, errno, {});
        }
        QByteArray resolved(real);
        ::free(real);
        if (last.isEmpty() || last == "." || last == "..")
            return PosixFile::decodeName(resolved + '/' + last); // a folder: refused later
        resolved = (resolved == "/" ? resolved : resolved + '/') + last;
        struct stat status;
        if (::lstat(resolved.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return PosixFile::decodeName(resolved);
        QByteArray link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(resolved.constData(), link.data(), size_t(link.size()));
        if (size < 0)
            FileMessages::throwWriteFailure(path, errno, {});
        link.truncate(size);
        name = link.startsWith('/') ? link : resolved.left(resolved.lastIndexOf('/') + 1) + link;
    }
    FileMessages::throwWriteFailure(path, ELOOP, {});
}

// Ours, for this file only: a name that cannot be too long and that the next write recognises.
// Each write has one of its own (two writers through two views of one folder do not share a
// lock), and holds a lock on it while it lives: one nobody holds is a leftover of a killed write.
QByteArray temporaryStem(const QString &target)
{
    const QByteArray hash = QCryptographicHash::hash(
        encodeName(target.mid(target.lastIndexOf(u'/') + 1)), QCryptographicHash::Sha256);
    return ".pigmara-" + hash.toHex().left(16);
}

QString folderOf(const QString &target)
{
    return target.left(target.lastIndexOf(u'/') + 1);
}

// The names in the file's folder of this write's kind (stem, then suffix), with their folder.
QList<QByteArray> namesOf(const QString &target, const QByteArray &stem, const char *suffix)
{
    QList<QByteArray> names;
    const QByteArray folder = encodeName(folderOf(target));
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return names;
    while (const struct dirent *entry = ::readdir(listing)) {
        if (std::strncmp(entry->d_name, stem.constData(), size_t(stem.size())) != 0)
            continue; // most names, looked at without a copy
        const QByteArray name(entry->d_name);
        if (name.endsWith(suffix))
            names.append(folder + name);
    }
    ::closedir(listing);
    return names;
}

// Files read that writes without the exchange moved aside (see replaceThroughAside).
QList<QByteArray> movedAside(const QString &target, const QByteArray &stem)
{
    return namesOf(target, stem, ".old");
}

// Removes what killed writes of this file left: the temporary files nobody holds a lock on, and
// files moved aside long ago while the file itself is there.
void removeLeftovers(const QString &target, const QByteArray &stem)
{
    struct stat file;
    if (::lstat(encodeName(target).constData(), &file) == 0) {
        const auto stale = std::chrono::system_clock::now() - AsideStale;
        for (const QByteArray &aside : movedAside(target, stem)) {
            struct stat status;
            if (::lstat(aside.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
                std::chrono::system_clock::from_time_t(status.st_ctime) < stale)
                ::unlink(aside.constData());
        }
    }
    for (const QByteArray &leftover : namesOf(target, stem, ".tmp")) {
        const Descriptor fd(
            ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held;
        struct stat named;
        if (!fd.isOpen() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 ||
            ::fstat(fd.get(), &held) != 0 || ::lstat(leftover.constData(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino)
            continue; // a live write's, or gone meanwhile
        ::unlink(leftover.constData());
    }
}

// A new name of this write's own beside the file, ending in suffix.
QString ownName(const QString &target, const QByteArray &stem, const QString &suffix)
{
    return folderOf(target) + PosixFile::decodeName(stem) + u'-' +
           QString::number(QRandomGenerator::system()->generate64() & 0xffffffffffull, 16) +
           suffix;
}

// A new temporary name of this write's own, made exclusively.
Descriptor createTemporary(const QString &target, const QByteArray &stem, mode_t mode,
                           QString &name)
{
    for (int tries = 0;; ++tries) {
        name = ownName(target, stem, QStringLiteral(".tmp"));
        Descriptor fd = PosixFile::open(name, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd.isOpen() || errno != EEXIST || tries == 10)
            return fd;
    }
}

// Held for the whole write. A lock on the folder, not on the file: the file is replaced by
// another one during the write, and the folder needs no file of its own for it.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
    {
        m_fd = PosixFile::open(folder, O_RDONLY | O_DIRECTORY);
        if (!m_fd.isOpen())
            return; // a folder we may not list: the unchanged check still holds
        const auto deadline = std::chrono::steady_clock::now() + LockWait;
        for (;;) {
            const int fault = injectedWriteFault(WriteStep::LockFolder);
            if (fault == 0 && ::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            const int errorNumber = fault ? fault : errno;
            if (errorNumber == ETIMEDOUT) { // a test's: held all the time waited
                m_timedOut = true;
                return;
            }
            if (errorNumber != EWOULDBLOCK && errorNumber != EINTR)
                return; // no locks on this file system: the unchanged check still holds
            if (std::chrono::steady_clock::now() > deadline) {
                m_timedOut = true;
                return;
            }
            QThread::msleep(10);
        }
    }
    // Another writer of ours held it all the time waited.
    bool timedOut() const { return m_timedOut; }
    // Whether no other writer of ours is in the folder now.
    bool held() const { return m_held; }
    // The folder, open (-1 when it could not be opened).
    int folder() const { return m_fd.get(); }

private:
    Descriptor m_fd;
    bool m_timedOut = false;
    bool m_held = false;
};

// The file as read under the lock: its bytes (nothing when there is no file) and identity.
struct Current {
    std::optional<QByteArray> bytes;
    Descriptor fd;
    struct stat status = {};
};

// Whether two looks at a name saw one file, unchanged.
bool sameLook(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

Current readOnce(const QString &path, const QString &target)
{
    Current current;
    current.fd = PosixFile::open(target, O_RDONLY | O_NONBLOCK);
    if (!current.fd.isOpen()) {
        const int errorNumber = errno;
        if (errorNumber != ENOENT)
            FileMessages::throwWriteFailure(path, errorNumber, {});
        struct stat folder;
        if (::stat(encodeName(folderOf(target)).constData(), &folder) != 0 ||
            !S_ISDIR(folder.st_mode))
            fail(path, Code::FolderNotFound);
        return current;
    }
    if (!PosixFile::freshStatus(current.fd.get(), current.status))
        FileMessages::throwWriteFailure(path, errno, {});
    if (!S_ISREG(current.status.st_mode))
        fail(path, Code::NotRegularFile);
    if (current.status.st_size > MaxProfileFileSize)
        fail(path, FileMessages::tooLarge());
    current.bytes =
        PosixFile::readAll(current.fd.get(), MaxProfileFileSize, current.status.st_size);
    if (!current.bytes)
        FileMessages::throwWriteFailure(path, errno, {});
    if (current.bytes->size() > MaxProfileFileSize)
        fail(path, FileMessages::tooLarge());
    return current;
}

constexpr int ReadLooks = 5; // reads of a file that another view keeps changing meanwhile

Current readCurrent(const QString &path, const QString &target)
{
    for (int look = 1;; ++look) {
        // The name looked at afresh before the open and after the read: the same file unchanged
        // both times is the file that was read, whatever this system remembered of it.
        struct stat before;
        const bool looked = PosixFile::freshStatus(encodeName(target).constData(), before);
        Current current = readOnce(path, target);
        struct stat after;
        if (!current.bytes || look == ReadLooks ||
            (looked && PosixFile::freshStatus(encodeName(target).constData(), after) &&
             sameLook(before, after) && after.st_ino == current.status.st_ino &&
             after.st_size == current.bytes->size())) {
            if (current.bytes && looked && look < ReadLooks)
                current.status = after;
            return current;
        }
    }
}

// Still the same file with the same bytes as when it was read (or still no file at all)? The
// bytes first, the path last: what is left between this and the replace is one system call.
bool unchanged(const QString &target, const Current &current)
{
    struct stat now;
    // Renews what a FUSE view remembers of the file, its size above all, before it is read.
    const bool there = PosixFile::freshStatus(encodeName(target).constData(), now);
    if (current.bytes &&
        (!there || now.st_ino != current.status.st_ino || now.st_size != current.bytes->size()))
        return false;
    if (current.bytes) {
        const std::optional<bool> same = PosixFile::holds(current.fd.get(), *current.bytes);
        if (!same || !*same)
            return false;
    }
    if (!PosixFile::freshStatus(encodeName(target).constData(), now))
        return !current.bytes && errno == ENOENT;
    return current.bytes && now.st_dev == current.status.st_dev &&
           now.st_ino == current.status.st_ino && now.st_size == current.bytes->size();
}

enum class Outcome { Done, Changed, InPlace };

bool folderForbids(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

// The temporary file of this write: removed unless it was renamed into place, locked while it
// lives so that no other write takes it for a leftover.
class Temporary
{
public:
    Temporary(const QString &target, const QByteArray &stem, mode_t mode)
        : m_fd(createTemporary(target, stem, mode, m_name))
    {
        if (m_fd.isOpen())
            ::flock(m_fd.get(), LOCK_EX | LOCK_NB); // where there are no locks, none is needed
    }
    ~Temporary()
    {
        if (m_fd.isOpen() && !m_kept) {
            const int saved = errno;
            ::unlink(encodeName(m_name).constData());
            errno = saved;
        }
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    int fd() const { return m_fd.get(); }
    bool isOpen() const { return m_fd.isOpen(); }
    QByteArray name() const { return encodeName(m_name); }
    void keep() { m_kept = true; }

private:
    QString m_name;
    Descriptor m_fd;
    bool m_kept = false;
};

// A new file must not take the place of one made meanwhile: that one is read and edited instead.
bool renameNoReplace(const char *from, const char *to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    // A file system without hard links: only another program could have made the file meanwhile.
    if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK)
        return ::rename(from, to) == 0;
    return false;
}

enum class Swap { Done, NotTheFileRead, NotPutBack, Unsupported, Failed };

// Puts the new file in the old one's place only if the old one is still the file that was read:
// the two are exchanged, and when what came out is another file (a writer that shares no lock
// with us replaced it just now), it is exchanged back and the edit is made again on it.
Swap exchange(const char *from, const char *to, const Current &current)
{
    if (const int fault = injectedWriteFault(WriteStep::Exchange)) {
        errno = fault;
        return fault == EINVAL ? Swap::Unsupported : Swap::Failed;
    }
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0)
        return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? Swap::Unsupported
                                                                      : Swap::Failed;
    struct stat out;
    if (PosixFile::freshStatus(from, out) && out.st_dev == current.status.st_dev &&
        out.st_ino == current.status.st_ino) {
        ::unlink(from);
        return Swap::Done;
    }
    // Back again (or at least the other writer's file back in its place, ours dropped); where
    // even that fails, the write is reported rather than done.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0 && ::rename(from, to) != 0)
        return Swap::NotPutBack;
    return Swap::NotTheFileRead;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(current);
    return Swap::Unsupported;
#endif
}

// Whether the file now named aside is the one read, with the bytes read.
bool isFileRead(const QByteArray &aside, const Current &current)
{
    struct stat status;
    if (!PosixFile::freshStatus(aside.constData(), status) ||
        status.st_dev != current.status.st_dev || status.st_ino != current.status.st_ino ||
        status.st_size != current.bytes->size())
        return false;
    const std::optional<bool> same = PosixFile::holds(current.fd.get(), *current.bytes);
    return same && *same;
}

// Where there is no exchange (a FUSE view of the folder): the file read is renamed to a name of
// this write's own. Only one writer can take a given file away so; what it took is checked to be
// the file read, and then the new one goes in. Another writer that shares no lock with us finds
// our file, or none for a moment and waits for it (see awaitMovedAside), and never makes one
// meanwhile; the only file that can come into the empty place is the one read, put back by a
// writer that waited in vain, and ours is made from it. (A rename that never replaces would be no
// safer here, and where it is a link and an unlink, another writer could see the file with two
// links for a moment and write it in place.) A file that was not the one read is put back and
// the edit made again.
Swap replaceThroughAside(const QString &target, const QByteArray &stem, const char *from,
                         const Current &current)
{
    const QByteArray to = encodeName(target);
    const QByteArray aside = encodeName(ownName(target, stem, QStringLiteral(".old")));
    if (::rename(to.constData(), aside.constData()) != 0)
        return errno == ENOENT ? Swap::NotTheFileRead : Swap::Failed;
    const bool same = isFileRead(aside, current);
    if (same && ::rename(from, to.constData()) == 0) {
        ::unlink(aside.constData()); // gone already where it was put back meanwhile
        return Swap::Done;
    }
    const int errorNumber = same ? errno : EEXIST;
    // Back in its place (by a plain rename, for the reason above), unless another writer has put
    // it back already (it is gone then). Where even that fails, it stays aside and the write is
    // reported rather than done.
    if (::rename(aside.constData(), to.constData()) != 0 && errno != ENOENT)
        return Swap::NotPutBack;
    if (errorNumber == EEXIST || errorNumber == ENOENT)
        return Swap::NotTheFileRead;
    errno = errorNumber;
    return Swap::Failed;
}

// A writer without the exchange leaves the file missing between its two renames, the file read
// under a name of its own. Seen so, the file is waited for; when it does not come back (that
// writer was killed there), the last one moved aside is put back. True when a file was moved
// aside, so that the path is to be looked at again.
bool awaitMovedAside(const QString &target, const QByteArray &stem)
{
    const QByteArray to = encodeName(target);
    const auto deadline = std::chrono::steady_clock::now() + AsideWait;
    for (;;) {
        const QList<QByteArray> asides = movedAside(target, stem);
        if (asides.isEmpty())
            return false;
        struct stat status;
        if (PosixFile::freshStatus(to.constData(), status) || errno != ENOENT)
            return true;
        if (std::chrono::steady_clock::now() > deadline) {
            QByteArray last;
            struct timespec lastMoved = {};
            for (const QByteArray &aside : asides) {
                struct stat moved;
                if (::lstat(aside.constData(), &moved) != 0)
                    continue;
                if (last.isEmpty() || moved.st_ctim.tv_sec > lastMoved.tv_sec ||
                    (moved.st_ctim.tv_sec == lastMoved.tv_sec &&
                     moved.st_ctim.tv_nsec > lastMoved.tv_nsec)) {
                    last = aside;
                    lastMoved = moved.st_ctim;
                }
            }
            if (!last.isEmpty())
                renameNoReplace(last.constData(), to.constData()); // or another did it first
            return true;
        }
        QThread::msleep(5);
    }
}

// A file made where there was none may have come in while another writer without the exchange
// had the file read moved aside (the file was missing because of that, not absent): that writer's
// rename then replaces ours, and the file it puts in does not hold our edit. So the new file is
// kept only when, after it came in, no file is moved aside and the name still holds ours (looked
// at by name, the one look a FUSE view answers afresh). Otherwise ours is taken out again while
// it is still ours, whatever else is there stays, and the edit is made again on what is there.
bool madeFileKept(const QString &path, const QString &target, const QByteArray &stem,
                  const struct stat &made)
{
    const QByteArray to = encodeName(target);
    auto ours = [&made](const char *name) {
        struct stat now;
        return PosixFile::freshStatus(name, now) && now.st_dev == made.st_dev &&
               now.st_ino == made.st_ino && now.st_size == made.st_size;
    };
    if (movedAside(target, stem).isEmpty())
        return ours(to.constData());
    const QByteArray undo = encodeName(ownName(target, stem, QStringLiteral(".old")));
    if (::rename(to.constData(), undo.constData()) != 0) {
        if (errno == ENOENT)
            return false; // taken aside by another writer, which checks it against what it read
        FileMessages::throwWriteFailure(path, errno, {});
    }
    if (ours(undo.constData())) {
        ::unlink(undo.constData());
        return false;
    }
    if (::rename(undo.constData(), to.constData()) != 0 && errno != ENOENT)
        FileMessages::throwWriteFailure(path, errno, {}); // left aside: put back by a later read
    return false;
}

// What a failed swap means: a file mounted on its own, or one of another user in a folder that
// only lets its owner replace it, is written in place; one gone meanwhile is read again.
Outcome afterFailedSwap(const QString &path)
{
    if (errno == EXDEV || errno == EBUSY || errno == EPERM || errno == EACCES)
        return Outcome::InPlace;
    if (errno == ENOENT)
        return Outcome::Changed; // taken for a leftover through another view
    FileMessages::throwWriteFailure(path, errno, {});
}

Outcome replaceByRename(const QString &path, const QString &target, const FolderLock &lock,
                        const QByteArray &stem, const Current &current, const QByteArray &bytes)
{
    if (const int fault = injectedWriteFault(WriteStep::CreateTemporary)) {
        if (current.bytes && folderForbids(fault))
            return Outcome::InPlace;
        FileMessages::throwWriteFailure(path, fault, {});
    }
    Temporary temporary(target, stem, current.bytes ? 0600 : 0666);
    if (!temporary.isOpen()) {
        const int errorNumber = errno;
        if (current.bytes && folderForbids(errorNumber))
            return Outcome::InPlace;
        FileMessages::throwWriteFailure(path, errorNumber, {});
    }
    auto check = [&](WriteStep step, bool ok) {
        const int errorNumber = errno;
        if (const int fault = injectedWriteFault(step))
            FileMessages::throwWriteFailure(path, fault, {});
        if (!ok)
            FileMessages::throwWriteFailure(path, errorNumber, {});
    };
    check(WriteStep::Write, PosixFile::writeAll(temporary.fd(), bytes));
    check(WriteStep::Flush, PosixFile::sync(temporary.fd()));
    if (current.bytes) {
        const std::optional<FileMetadata> metadata = FileMetadata::of(current.fd.get());
        if (injectedWriteFault(WriteStep::KeepMetadata) || !metadata ||
            !metadata->applyTo(temporary.fd())) {
            // Through a FUSE view these calls go by name: a file replaced meanwhile through
            // another view, or our temporary file taken for a leftover there (its lock does not
            // hold in the other view), is gone by that name. That is a change, not a reason to
            // write in place.
            if (errno == ENOENT || !unchanged(target, current))
                return Outcome::Changed;
            return Outcome::InPlace;
        }
    }
    if (const int fault = injectedWriteFault(WriteStep::Commit))
        FileMessages::throwWriteFailure(path, fault, {});
    if (!unchanged(target, current))
        return Outcome::Changed;
    errno = 0;
    const QByteArray to = encodeName(target);
    if (!current.bytes) {
        struct stat made;
        if (!PosixFile::freshStatus(temporary.name().constData(), made)) {
            if (errno == ENOENT)
                return Outcome::Changed; // taken for a leftover through another view: again
            FileMessages::throwWriteFailure(path, errno, {});
        }
        if (!renameNoReplace(temporary.name().constData(), to.constData())) {
            if (errno == EEXIST)
                return Outcome::Changed;
            if (errno == ENOENT)
                return Outcome::Changed; // taken for a leftover through another view: again
            FileMessages::throwWriteFailure(path, errno, {});
        }
        temporary.keep();
        if (!madeFileKept(path, target, stem, made))
            return Outcome::Changed;
    } else {
        Swap swap = exchange(temporary.name().constData(), to.constData(), current);
        const bool exchanged = swap != Swap::Unsupported;
        if (!exchanged)
            swap = replaceThroughAside(target, stem, temporary.name().constData(), current);
        switch (swap) {
        case Swap::Done:
            break;
        case Swap::NotTheFileRead:
            return Outcome::Changed;
        case Swap::NotPutBack:
            if (exchanged)
                temporary.keep(); // it holds the other writer's file now, not ours to remove
            FileMessages::throwWriteFailure(path, errno, {});
        case Swap::Unsupported:
        case Swap::Failed:
            return afterFailedSwap(path);
        }
    }
    temporary.keep();
    if (lock.folder() >= 0)
        ::fsync(lock.folder()); // the folder the lock holds open: synced without opening it again
    else
        PosixFile::syncFolder(folderOf(target));
    return Outcome::Done;
}

Outcome replaceInPlace(const QString &path, const QString &target, const Current &current,
                       const QByteArray &bytes)
{
    const Descriptor fd = PosixFile::open(target, O_RDWR | O_NONBLOCK);
    if (!fd.isOpen())
        FileMessages::throwWriteFailure(path, errno, {});
    struct stat status;
    if (!PosixFile::freshStatus(fd.get(), status))
        FileMessages::throwWriteFailure(path, errno, {});
    if (const int fault = injectedWriteFault(WriteStep::Commit))
        FileMessages::throwWriteFailure(path, fault, {});
    if (status.st_dev != current.status.st_dev || status.st_ino != current.status.st_ino ||
        !unchanged(target, current))
        return Outcome::Changed;
    InPlaceWrite::write(target, fd.get(), *current.bytes, bytes);
    // A writer through another view that shares no lock with us may have put a new file in its
    // place meanwhile: then these bytes went into a file no name reaches, and the edit is made
    // again on the new one.
    struct stat now;
    if (!PosixFile::freshStatus(encodeName(target).constData(), now) ||
        now.st_dev != status.st_dev || now.st_ino != status.st_ino)
        return Outcome::Changed;
    return Outcome::Done;
}

} // namespace

bool putBackStoppedWrite(const QString &path)
{
    QString target;
    try {
        target = targetOf(path);
    } catch (const ProfileError &) {
        return false; // no folder: the read says what is wrong
    }
    struct stat status;
    if (::lstat(encodeName(target).constData(), &status) != 0 && errno == ENOENT)
        awaitMovedAside(target, temporaryStem(target)); // then read as it is
    if (!InPlaceWrite::hasUnfinishedWrite(target))
        return false; // the usual case: two looks, no lock
    const FolderLock lock(folderOf(target));
    // A write in place that holds the lock all the while may be stuck half-way: its bytes are
    // not shown as good.
    if (lock.timedOut())
        throw ProfileError::readFailed(path, FailureReason::of(Code::OtherWriterBusy));
    try {
        if (!InPlaceWrite::recover(target))
            return false;
    } catch (const ProfileError &e) {
        // Changed since it was stopped: read as it is; the next write says so. Still half-written
        // because it could not be put back: its bytes are not shown as good.
        if (e.reason().code == Code::StoppedWriteChanged)
            return false;
        throw ProfileError::readFailed(path, e.reason());
    }
    PutBackNotice::record(path);
    return true;
}

void replaceFile(const QString &path, const ReplaceEdit &edit)
{
    const QString target = targetOf(path);
    const FolderLock lock(folderOf(target));
    if (lock.timedOut())
        fail(path, Code::OtherWriterBusy);
    // The old bytes of a write in place stopped half-way are put back, and the edit is made on
    // them.
    if (InPlaceWrite::recover(target))
        PutBackNotice::record(path);
    const QByteArray stem = temporaryStem(target);
    // Only while no writer of ours can be in the folder: another one's exchange puts the file it
    // took out under its own temporary name, unlocked, until it puts it back or removes it.
    if (lock.held())
        removeLeftovers(target, stem);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        Current current = readCurrent(path, target);
        if (!current.bytes && awaitMovedAside(target, stem))
            current = readCurrent(path, target);
        const QByteArray bytes = edit(current.bytes ? &*current.bytes : nullptr);
        // A file marked read-only stays so, even where its folder would let it be replaced.
        if (current.bytes &&
            ::faccessat(AT_FDCWD, encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
            FileMessages::throwWriteFailure(path, errno == EROFS ? EROFS : EACCES, {});
        // A rename would split a file from its other hard links.
        Outcome outcome = current.bytes && current.status.st_nlink > 1
                              ? Outcome::InPlace
                              : replaceByRename(path, target, lock, stem, current, bytes);
        if (outcome == Outcome::InPlace)
            outcome = replaceInPlace(path, target, current, bytes);
        if (outcome == Outcome::Done)
            return;
    }
    fail(path, Code::ChangedTooOften);
}

} // namespace pigmara
