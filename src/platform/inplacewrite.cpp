#include "platform/inplacewrite.h"

#include "platform/filemessages.h"
#include "platform/filesizelimit.h"
#include "platform/inplacefiles.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

namespace pigmara
{

namespace
{

using InPlaceFiles::Identity;

const QByteArray journalMark = "PIGMARA UNFINISHED IN-PLACE WRITE 2\n";

// One kept copy per file, named after its identity (device and inode).
QString journalPath(const QString &folder, const Identity &file, const char *suffix)
{
    return folder + QStringLiteral("/") + QString::fromLatin1(file.text().replace(' ', '-')) +
           QString::fromLatin1(suffix);
}

struct Journal {
    QByteArray old;
    QByteArray bytes;
};

// The mark, the file's identity, its path (for whoever looks at the copy), the two sizes, the
// old bytes and the new ones.
QByteArray journalText(const Identity &file, const QString &path, const QByteArray &old,
                       const QByteArray &bytes)
{
    return journalMark + file.text() + '\n' + PosixFile::encodeName(path) + '\n' +
           QByteArray::number(old.size()) + ' ' + QByteArray::number(bytes.size()) + '\n' + old +
           bytes;
}

// The copy, when it is ours and of this very file (checked again now that it is found).
std::optional<Journal> parseJournal(const Identity &file, const QByteArray &text)
{
    if (!text.startsWith(journalMark))
        return std::nullopt;
    const qsizetype identityEnd = text.indexOf('\n', journalMark.size());
    const qsizetype pathEnd = identityEnd < 0 ? -1 : text.indexOf('\n', identityEnd + 1);
    const qsizetype sizesEnd = pathEnd < 0 ? -1 : text.indexOf('\n', pathEnd + 1);
    if (sizesEnd < 0 ||
        text.mid(journalMark.size(), identityEnd - journalMark.size()) != file.text())
        return std::nullopt;
    const QList<QByteArray> sizes = text.mid(pathEnd + 1, sizesEnd - pathEnd - 1).split(' ');
    bool oldOk = false;
    bool newOk = false;
    const qint64 oldSize = sizes.value(0).toLongLong(&oldOk);
    const qint64 newSize = sizes.value(1).toLongLong(&newOk);
    if (sizes.size() != 2 || !oldOk || !newOk || oldSize < 0 || newSize < 0 ||
        text.size() - sizesEnd - 1 != oldSize + newSize)
        return std::nullopt;
    return Journal{text.mid(sizesEnd + 1, oldSize), text.mid(sizesEnd + 1 + oldSize)};
}

// What a write of bytes over old leaves when it stops part of the way, and so does the write of
// old back over that: every byte is the old one or the new one at its place.
bool isHalfWritten(const QByteArray &now, const QByteArray &old, const QByteArray &bytes)
{
    if (now.size() < std::min(old.size(), bytes.size()) ||
        now.size() > std::max(old.size(), bytes.size()))
        return false;
    for (qsizetype at = 0; at < now.size(); ++at) {
        const char c = now.at(at);
        if (!(at < old.size() && old.at(at) == c) && !(at < bytes.size() && bytes.at(at) == c))
            return false;
    }
    return true;
}

bool overwrite(int fd, const QByteArray &bytes)
{
    return PosixFile::writeAll(fd, bytes) && InPlaceFiles::resize(fd, bytes.size()) &&
           PosixFile::sync(fd);
}

bool removeJournal(const QString &path)
{
    return InPlaceFiles::remove(path);
}

// Keeps the copy where the next write finds it: written whole under a name of its own first.
void keepJournal(const QString &path, const Identity &file, const QByteArray &old,
                 const QByteArray &bytes)
{
    const QString folder = InPlaceWrite::unfinishedWritesFolder();
    auto cannotMake = [&](int errorNumber) {
        FailureReason reason = FailureReason::system(errorNumber);
        reason.code = FailureReason::Code::CopyNotMade;
        reason.place = folder;
        throw ProfileError::writeFailed(path, reason);
    };
    if (const int fault = injectedWriteFault(WriteStep::KeepCopy))
        cannotMake(fault);
    if (folder.isEmpty())
        throw ProfileError::writeFailed(path,
                                        FailureReason::of(FailureReason::Code::NoCopyFolder));
    if (!QDir().mkpath(QFileInfo(folder).path()))
        cannotMake(errno ? errno : EACCES);
    if (const int errorNumber = InPlaceFiles::makeCopiesFolder(folder))
        cannotMake(errorNumber);
    const QString temporary = journalPath(folder, file, ".new");
    const QString journal = journalPath(folder, file, ".copy");
    {
        const PosixFile::Descriptor fd =
            PosixFile::open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!fd.isOpen())
            cannotMake(errno);
        if (!PosixFile::writeAll(fd.get(), journalText(file, path, old, bytes)) ||
            !PosixFile::sync(fd.get())) {
            const int errorNumber = errno;
            InPlaceFiles::remove(temporary);
            cannotMake(errorNumber);
        }
    }
    if (!InPlaceFiles::renameOver(temporary, journal)) {
        const int errorNumber = errno;
        InPlaceFiles::remove(temporary);
        cannotMake(errorNumber);
    }
    PosixFile::syncFolder(folder);
}

} // namespace

namespace InPlaceWrite
{

QString unfinishedWritesFolder()
{
    return InPlaceFiles::copiesFolder();
}

void write(const QString &path, int fd, const QByteArray &old, const QByteArray &bytes)
{
    const std::optional<Identity> file = InPlaceFiles::identityOf(fd);
    if (!file)
        FileMessages::throwWriteFailure(path, errno, {});
    keepJournal(path, *file, old, bytes);
    const QString journal = journalPath(unfinishedWritesFolder(), *file, ".copy");
    int errorNumber = injectedWriteFault(WriteStep::WriteInPlace);
    if (errorNumber == 0) {
        errno = 0;
        if (overwrite(fd, bytes)) {
            removeJournal(journal);
            return;
        }
        errorNumber = errno;
    }
    if (overwrite(fd, old)) {
        removeJournal(journal);
        FileMessages::throwWriteFailure(path, errorNumber, {});
    }
    // The copy stays, and the next write puts the old bytes back from it.
    FailureReason reason = FailureReason::system(errorNumber);
    reason.code = FailureReason::Code::NotPutBack;
    reason.place = journal;
    throw ProfileError::writeFailed(path, reason);
}

bool hasUnfinishedWrite(const QString &path)
{
    const QString folder = unfinishedWritesFolder();
    if (folder.isEmpty())
        return false;
    const std::optional<Identity> file = InPlaceFiles::identityOf(path);
    return file && (PosixFile::exists(journalPath(folder, *file, ".copy")) ||
                    PosixFile::exists(journalPath(folder, *file, ".new")));
}

bool recover(const QString &path)
{
    const QString folder = unfinishedWritesFolder();
    if (folder.isEmpty())
        return false;
    const std::optional<Identity> found = InPlaceFiles::identityOf(path);
    if (!found)
        return false; // no file: nothing of it was written in place
    const Identity file = *found;
    // A copy that was still being written: the file was not touched yet.
    InPlaceFiles::remove(journalPath(folder, file, ".new"));
    const QString journal = journalPath(folder, file, ".copy");
    const PosixFile::Descriptor copy = PosixFile::open(journal, O_RDONLY);
    if (!copy.isOpen())
        return false;
    const std::optional<QByteArray> text = PosixFile::readAll(copy.get(), 3 * MaxProfileFileSize);
    const std::optional<Journal> kept = text ? parseJournal(file, *text) : std::nullopt;
    if (!kept)
        return false; // not ours for this file (or unreadable): left alone
    auto fail = [&](FailureReason::Code code, int errorNumber) {
        FailureReason reason = FailureReason::system(errorNumber);
        reason.code = code;
        reason.place = journal;
        throw ProfileError::writeFailed(path, reason);
    };
    const PosixFile::Descriptor fd = PosixFile::open(path, O_RDWR | O_NONBLOCK);
    const std::optional<Identity> opened =
        fd.isOpen() ? InPlaceFiles::identityOf(fd.get()) : std::nullopt;
    if (opened && (opened->device != file.device || opened->index != file.index))
        return false; // replaced just now: not the file the copy is of
    const std::optional<QByteArray> now =
        fd.isOpen() ? PosixFile::readAll(fd.get(), MaxProfileFileSize) : std::nullopt;
    if (!now)
        fail(FailureReason::Code::StoppedWriteNotPutBack, errno);
    if (*now == kept->old || *now == kept->bytes) {
        removeJournal(journal);
        return false; // stopped before or after the bytes changed: nothing half-written
    }
    if (!isHalfWritten(*now, kept->old, kept->bytes))
        fail(FailureReason::Code::StoppedWriteChanged, 0);
    if (const int fault = injectedWriteFault(WriteStep::PutBack))
        fail(FailureReason::Code::StoppedWriteNotPutBack, fault);
    if (!overwrite(fd.get(), kept->old))
        fail(FailureReason::Code::StoppedWriteNotPutBack, errno);
    removeJournal(journal);
    return true;
}

} // namespace InPlaceWrite

} // namespace pigmara
