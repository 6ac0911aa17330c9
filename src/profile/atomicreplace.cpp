#include "profile/atomicreplace.h"

#include "profile/filemessages.h"
#include "profile/filemetadata.h"
#include "profile/filesizelimit.h"
#include "profile/inplacewrite.h"
#include "profile/posixfile.h"
#include "profile/profileerror.h"
#include "profile/systemreason.h"
#include "profile/writefault.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using PosixFile::Descriptor;
using PosixFile::encodeName;

constexpr int Attempts = 5;                  // edits made again on content changed meanwhile
constexpr std::chrono::seconds LockWait{10}; // for another writer of ours in the same folder
constexpr int SymbolicLinksFollowed = 40;

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw ProfileError(ProfileError::Kind::WriteFailed, FileMessages::cannotWrite(path, reason));
}

// The file a path names, through its symbolic links: the file that is replaced.
QString targetOf(const QString &path)
{
    QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < SymbolicLinksFollowed; ++links) {
        struct stat status;
        if (::lstat(encodeName(target).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        const QString link = QFileInfo(target).symLinkTarget();
        if (link.isEmpty())
            return target;
        target = QDir::cleanPath(link);
    }
    FileMessages::throwWriteFailure(path, ELOOP, {});
}

// Ours, for this file only: a name that cannot be too long and that the next write recognises.
QString temporaryPath(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray hash =
        QCryptographicHash::hash(encodeName(info.fileName()), QCryptographicHash::Sha256);
    return info.absolutePath() + QStringLiteral("/.pigmara-") +
           QString::fromLatin1(hash.toHex().left(16)) + QStringLiteral(".tmp");
}

// Held for the whole write. A lock on the folder, not on the file: the file is replaced by
// another one during the write, and the folder needs no file of its own for it.
class FolderLock
{
public:
    FolderLock(const QString &folder, const QString &path)
    {
        m_fd = PosixFile::open(folder, O_RDONLY | O_DIRECTORY);
        if (!m_fd.isOpen())
            return; // a folder we may not list: the unchanged check still holds
        const auto deadline = std::chrono::steady_clock::now() + LockWait;
        while (::flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return; // no locks on this file system
            if (std::chrono::steady_clock::now() > deadline)
                fail(path, QStringLiteral("ほかのプログラムが同じフォルダーのファイルに書き込み"
                                          "中です。しばらくしてからもう一度お試しください"));
            QThread::msleep(10);
        }
    }

private:
    Descriptor m_fd;
};

// The file as read under the lock: its bytes (nothing when there is no file) and identity.
struct Current {
    std::optional<QByteArray> bytes;
    Descriptor fd;
    struct stat status = {};
};

Current readCurrent(const QString &path, const QString &target)
{
    Current current;
    current.fd = PosixFile::open(target, O_RDONLY | O_NONBLOCK);
    if (!current.fd.isOpen()) {
        const int errorNumber = errno;
        if (errorNumber != ENOENT)
            FileMessages::throwWriteFailure(path, errorNumber, {});
        if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
            fail(path, QStringLiteral("フォルダーが見つかりません"));
        return current;
    }
    if (::fstat(current.fd.get(), &current.status) != 0)
        FileMessages::throwWriteFailure(path, errno, {});
    if (!S_ISREG(current.status.st_mode))
        fail(path, QStringLiteral("通常のファイルではありません"));
    if (current.status.st_size > MaxProfileFileSize)
        fail(path, FileMessages::tooLarge());
    current.bytes = PosixFile::readAll(current.fd.get(), MaxProfileFileSize);
    if (!current.bytes)
        FileMessages::throwWriteFailure(path, errno, {});
    if (current.bytes->size() > MaxProfileFileSize)
        fail(path, FileMessages::tooLarge());
    return current;
}

// Still the same file with the same bytes as when it was read (or still no file at all)? The
// bytes first, the path last: what is left between this and the replace is one system call.
bool unchanged(const QString &target, const Current &current)
{
    if (current.bytes) {
        const std::optional<bool> same = PosixFile::holds(current.fd.get(), *current.bytes);
        if (!same || !*same)
            return false;
    }
    struct stat now;
    if (::stat(encodeName(target).constData(), &now) != 0)
        return !current.bytes && errno == ENOENT;
    return current.bytes && now.st_dev == current.status.st_dev &&
           now.st_ino == current.status.st_ino && now.st_size == current.bytes->size();
}

enum class Outcome { Done, Changed, InPlace };

bool folderForbids(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

// Removes the temporary file unless it was renamed into place.
class Temporary
{
public:
    explicit Temporary(const QString &path) : m_path(encodeName(path)) {}
    ~Temporary()
    {
        if (!m_kept) {
            const int saved = errno;
            ::unlink(m_path.constData());
            errno = saved;
        }
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    const char *name() const { return m_path.constData(); }
    void keep() { m_kept = true; }

private:
    QByteArray m_path;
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

Outcome replaceByRename(const QString &path, const QString &target, const Current &current,
                        const QByteArray &bytes)
{
    const QString temporaryName = temporaryPath(target);
    if (const int fault = injectedWriteFault(WriteStep::CreateTemporary)) {
        if (current.bytes && folderForbids(fault))
            return Outcome::InPlace;
        FileMessages::throwWriteFailure(path, fault, {});
    }
    Descriptor fd =
        PosixFile::open(temporaryName, O_WRONLY | O_CREAT | O_EXCL, current.bytes ? 0600 : 0666);
    if (!fd.isOpen()) {
        const int errorNumber = errno;
        if (current.bytes && folderForbids(errorNumber))
            return Outcome::InPlace;
        FileMessages::throwWriteFailure(path, errorNumber, {});
    }
    Temporary temporary(temporaryName);
    auto check = [&](WriteStep step, bool ok) {
        const int errorNumber = errno;
        if (const int fault = injectedWriteFault(step))
            FileMessages::throwWriteFailure(path, fault, {});
        if (!ok)
            FileMessages::throwWriteFailure(path, errorNumber, {});
    };
    check(WriteStep::Write, PosixFile::writeAll(fd.get(), bytes));
    check(WriteStep::Flush, PosixFile::sync(fd.get()));
    if (current.bytes) {
        const std::optional<FileMetadata> metadata = FileMetadata::of(current.fd.get());
        if (injectedWriteFault(WriteStep::KeepMetadata) || !metadata ||
            !metadata->applyTo(fd.get()))
            return Outcome::InPlace;
    }
    fd = Descriptor();
    if (const int fault = injectedWriteFault(WriteStep::Commit))
        FileMessages::throwWriteFailure(path, fault, {});
    if (!unchanged(target, current))
        return Outcome::Changed;
    errno = 0;
    if (!current.bytes) {
        if (!renameNoReplace(temporary.name(), encodeName(target).constData())) {
            if (errno == EEXIST)
                return Outcome::Changed;
            FileMessages::throwWriteFailure(path, errno, {});
        }
    } else if (::rename(temporary.name(), encodeName(target).constData()) != 0) {
        // A file mounted on its own, or one of another user in a folder that only lets its
        // owner replace it: written in place.
        if (errno == EXDEV || errno == EBUSY || errno == EPERM || errno == EACCES)
            return Outcome::InPlace;
        FileMessages::throwWriteFailure(path, errno, {});
    }
    temporary.keep();
    PosixFile::syncFolder(QFileInfo(target).absolutePath());
    return Outcome::Done;
}

Outcome replaceInPlace(const QString &path, const QString &target, const Current &current,
                       const QByteArray &bytes)
{
    const Descriptor fd = PosixFile::open(target, O_RDWR | O_NONBLOCK);
    if (!fd.isOpen())
        FileMessages::throwWriteFailure(path, errno, {});
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        FileMessages::throwWriteFailure(path, errno, {});
    if (const int fault = injectedWriteFault(WriteStep::Commit))
        FileMessages::throwWriteFailure(path, fault, {});
    if (status.st_dev != current.status.st_dev || status.st_ino != current.status.st_ino ||
        !unchanged(target, current))
        return Outcome::Changed;
    InPlaceWrite::write(target, fd.get(), *current.bytes, bytes);
    return Outcome::Done;
}

} // namespace

bool putBackStoppedWrite(const QString &path)
{
    try {
        const QString target = targetOf(path);
        if (!InPlaceWrite::hasKeptCopy(target))
            return false; // the usual case: one look, no lock
        const FolderLock lock(QFileInfo(target).absolutePath(), path);
        return InPlaceWrite::recover(target);
    } catch (const ProfileError &) {
        return false; // the file is read as it is; the next write says what is wrong
    }
}

void replaceFile(const QString &path, const ReplaceEdit &edit)
{
    const QString target = targetOf(path);
    const FolderLock lock(QFileInfo(target).absolutePath(), path);
    if (InPlaceWrite::recover(target))
        fail(path, QStringLiteral("前回の書き込みが途中で止まっていたため、ファイルを元の内容に"
                                  "戻しました。もう一度書き込んでください"));
    // Only we write under this name, and only while holding the lock: what is there is a
    // leftover of a killed write of ours.
    ::unlink(encodeName(temporaryPath(target)).constData());
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Current current = readCurrent(path, target);
        const QByteArray bytes = edit(current.bytes ? &*current.bytes : nullptr);
        // A file marked read-only stays so, even where its folder would let it be replaced.
        if (current.bytes &&
            ::faccessat(AT_FDCWD, encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
            FileMessages::throwWriteFailure(path, errno == EROFS ? EROFS : EACCES, {});
        // A rename would split a file from its other hard links.
        Outcome outcome = current.bytes && current.status.st_nlink > 1
                              ? Outcome::InPlace
                              : replaceByRename(path, target, current, bytes);
        if (outcome == Outcome::InPlace)
            outcome = replaceInPlace(path, target, current, bytes);
        if (outcome == Outcome::Done)
            return;
    }
    fail(path, QStringLiteral("書き込みの間にほかのプログラムがファイルを何度も変更しました。"
                              "しばらくしてからもう一度お試しください"));
}
