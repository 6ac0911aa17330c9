#include "profile/inifile.h"

#include "platform/atomicreplace.h"
#include "platform/filemessages.h"
#include "platform/filesizelimit.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"
#include "profile/textencoding.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace pigmara
{

namespace
{

// The file's bytes, checked as every read of it checks them.
QByteArray loadBytes(const QString &path)
{
    using Code = FailureReason::Code;
    auto fail = [&](ProfileError::Kind kind, const FailureReason &reason) {
        throw ProfileError(kind, Failure::Step::Read, path, reason);
    };
    if (path.isEmpty())
        fail(ProfileError::Kind::MissingFile, FailureReason::of(Code::NoFileNamed));
    // The name's own bytes (see PosixFile::encodeName), never Qt's reading of them.
    using Kind = PosixFile::Look::Kind;
    const PosixFile::Look look = PosixFile::look(path);
    const bool there = look.kind != Kind::Missing && look.kind != Kind::Unknown;
    if (look.kind == Kind::Folder)
        fail(ProfileError::Kind::ReadFailed, FailureReason::system(EISDIR));
    // A device or a named pipe is no settings file; opening a pipe would wait for a writer.
    if (look.kind == Kind::Other)
        fail(ProfileError::Kind::ReadFailed, FailureReason::of(Code::NotRegularFile));
    errno = 0;
    PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY | O_NONBLOCK);
    if (!fd.isOpen()) {
        const int errorNumber = errno;
        if (errorNumber == ENODEV) // a device after all (told so by Windows' open)
            fail(ProfileError::Kind::ReadFailed, FailureReason::of(Code::NotRegularFile));
        // Only a file that is not there counts as missing; a folder we may not look into
        // is a failure like any other.
        if (!there && (errorNumber == ENOENT || errorNumber == 0)) {
            const qsizetype cut = path.lastIndexOf(u'/');
            // Windows says only "not found" where a file stands for a folder in the path.
            const Kind above = cut > 0 ? PosixFile::look(path.left(cut)).kind : Kind::Folder;
            if (above == Kind::Regular || above == Kind::Other)
                fail(ProfileError::Kind::ReadFailed, FailureReason::system(ENOTDIR));
            const QString folder = path.left(cut + 1);
            const bool folderThere =
                PosixFile::look(folder.isEmpty() ? QStringLiteral(".") : folder).kind ==
                Kind::Folder;
            fail(ProfileError::Kind::MissingFile,
                 FailureReason::of(folderThere ? Code::FileNotFound : Code::FolderNotFound));
        }
        fail(ProfileError::Kind::ReadFailed, FailureReason::system(errorNumber));
    }
    // Straight into a buffer of the file's own size; a file that grew since, or tells no size
    // (as some of the system's own do), goes on in pieces, never far past the limit.
    errno = 0;
    // The size looked at above sizes the buffer only: the read goes on to the end either way.
    std::optional<QByteArray> read = PosixFile::readAll(fd.get(), MaxProfileFileSize, look.size);
    if (!read) {
        const int errorNumber = errno;
        fail(ProfileError::Kind::ReadFailed,
             FailureReason::system(errorNumber,
                                   QString::fromLocal8Bit(std::strerror(errorNumber))));
    }
    QByteArray bytes = std::move(*read);
    if (bytes.size() > MaxProfileFileSize)
        fail(ProfileError::Kind::ReadFailed, FileMessages::tooLarge());
    if (const std::optional<FailureReason> why = TextEncodingRules::unsupportedEncoding(bytes))
        fail(ProfileError::Kind::ReadFailed, *why);
    return bytes;
}

// What a write refuses before it opens anything.
void checkWritablePath(const QString &path)
{
    using Code = FailureReason::Code;
    auto fail = [&](const FailureReason &reason) {
        throw ProfileError::writeFailed(path, reason);
    };
    if (path.isEmpty())
        fail(FailureReason::of(Code::NoFileNamed));
    // Not there (yet), or not to be looked at: the write decides.
    using Kind = PosixFile::Look::Kind;
    const Kind kind = PosixFile::look(path).kind;
    if (kind == Kind::Folder)
        fail(FailureReason::system(EISDIR));
    if (kind == Kind::Other)
        fail(FailureReason::of(Code::NotRegularFile));
}

} // namespace

namespace IniFile
{

IniDocument read(const QString &path)
{
    if (!path.isEmpty())
        putBackStoppedWrite(path); // and goes on with the old bytes
    return IniDocument::fromBytes(loadBytes(path));
}

QString readValue(const QString &path, const QString &section, const QString &key,
                  const QString &defaultValue)
{
    IniDocument document; // a missing or unreadable file reads as empty: the default comes back
    try {
        document = read(path);
    } catch (const ProfileError &e) {
        if (e.kind() != ProfileError::Kind::MissingFile &&
            e.kind() != ProfileError::Kind::ReadFailed)
            throw;
    }
    return document.read(section, key, defaultValue);
}

void writeEntries(const QString &path, const QString &section, const QList<IniEntry> &entries,
                  const WhenMissing &missing)
{
    writeSections(path, {{section, entries}}, missing);
}

void writeSections(const QString &path, const QList<SectionEntries> &sections,
                   const WhenMissing &missing)
{
    rewrite(
        path,
        [&](const IniDocument &old) {
            IniDocument document = old;
            document.write(sections);
            return document.bytes();
        },
        missing);
}

void rewrite(const QString &path, const DocumentEdit &makeBytes, const WhenMissing &missing)
{
    checkWritablePath(path);
    // Made again on the file's new content when another program changed it meanwhile.
    auto edit = [&](const QByteArray *old) {
        if (!old && !missing.create)
            throw ProfileError(ProfileError::Kind::MissingFile, Failure::Step::Write, path,
                               FailureReason::of(FailureReason::Code::FileNotFound));
        if (old) {
            if (const std::optional<FailureReason> why =
                    TextEncodingRules::unsupportedEncoding(*old))
                throw ProfileError::writeFailed(path, *why);
        }
        const QByteArray start = old || !missing.start ? QByteArray() : missing.start();
        try {
            return makeBytes(IniDocument::fromBytes(old ? *old : start));
        } catch (const ProfileError &e) {
            throw e.inWriteOf(path);
        }
    };
    // Replaced even when the bytes come out the same: a file we may not write is reported now,
    // not found out at the first real edit.
    replaceFile(path, edit);
}

} // namespace IniFile

} // namespace pigmara
