#include "profile/inifile.h"

#include "profile/atomicreplace.h"
#include "profile/filemessages.h"
#include "profile/filesizelimit.h"
#include "profile/posixfile.h"
#include "profile/profileerror.h"
#include "profile/systemreason.h"
#include "profile/textencoding.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// The file's bytes, checked as every read of it checks them.
QByteArray loadBytes(const QString &path)
{
    auto fail = [&](ProfileError::Kind kind, const QString &reason) {
        throw ProfileError(kind, FileMessages::cannotRead(path, reason));
    };
    if (path.isEmpty())
        fail(ProfileError::Kind::MissingFile, QStringLiteral("ファイルが指定されていません"));
    // The name's own bytes (see PosixFile::encodeName), never Qt's reading of them.
    struct stat status;
    const bool there = ::stat(PosixFile::encodeName(path).constData(), &status) == 0;
    if (there && S_ISDIR(status.st_mode))
        fail(ProfileError::Kind::ReadFailed, systemReason(EISDIR, QString()));
    // A device or a named pipe is no settings file; opening a pipe would wait for a writer.
    if (there && !S_ISREG(status.st_mode))
        fail(ProfileError::Kind::ReadFailed, QStringLiteral("通常のファイルではありません"));
    errno = 0;
    PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY | O_NONBLOCK);
    QFile file;
    // Unbuffered: the bytes go straight into a buffer of the file's own size.
    if (!fd.isOpen() || !file.open(fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                                   QFileDevice::AutoCloseHandle)) {
        const int errorNumber = errno;
        // Only a file that is not there counts as missing; a folder we may not look into
        // is a failure like any other.
        if (!there && (errorNumber == ENOENT || errorNumber == 0)) {
            const QString folder = path.left(path.lastIndexOf(u'/') + 1);
            struct stat folderStatus;
            const bool folderThere =
                ::stat(PosixFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder)
                           .constData(),
                       &folderStatus) == 0 &&
                S_ISDIR(folderStatus.st_mode);
            fail(ProfileError::Kind::MissingFile,
                 folderThere ? QStringLiteral("ファイルが見つかりません")
                             : QStringLiteral("フォルダーが見つかりません"));
        }
        fail(ProfileError::Kind::ReadFailed, systemReason(errorNumber, file.errorString()));
    }
    fd.release(); // the file closes it
    if (file.size() > MaxProfileFileSize)
        fail(ProfileError::Kind::ReadFailed, FileMessages::tooLarge());
    errno = 0;
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got); // a file that shrank since its size was taken
    // A file that grew since, or tells no size (as some of the system's own do): the rest in
    // pieces, never past the limit. One byte tells whether there is more.
    char more = 0;
    if (file.error() == QFileDevice::NoError && file.read(&more, 1) == 1) {
        bytes += more;
        while (file.error() == QFileDevice::NoError && bytes.size() <= MaxProfileFileSize) {
            const QByteArray piece = file.read(1 << 20);
            if (piece.isEmpty())
                break;
            bytes += piece;
        }
    }
    if (file.error() != QFileDevice::NoError)
        fail(ProfileError::Kind::ReadFailed, systemReason(errno, file.errorString()));
    if (bytes.size() > MaxProfileFileSize)
        fail(ProfileError::Kind::ReadFailed, FileMessages::tooLarge());
    if (const std::optional<QString> why = TextEncodingRules::unsupportedEncoding(bytes))
        fail(ProfileError::Kind::ReadFailed, *why);
    return bytes;
}

// What a write refuses before it opens anything.
void checkWritablePath(const QString &path)
{
    auto fail = [&](const QString &reason) {
        throw ProfileError(ProfileError::Kind::WriteFailed,
                           FileMessages::cannotWrite(path, reason));
    };
    if (path.isEmpty())
        fail(QStringLiteral("ファイルが指定されていません"));
    struct stat status;
    if (::stat(PosixFile::encodeName(path).constData(), &status) != 0)
        return; // not there (yet): the write decides
    if (S_ISDIR(status.st_mode))
        fail(systemReason(EISDIR, QString()));
    if (!S_ISREG(status.st_mode))
        fail(QStringLiteral("通常のファイルではありません"));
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
    checkWritablePath(path);
    // Made again on the file's new content when another program changed it meanwhile.
    auto edit = [&](const QByteArray *old) {
        if (!old && !missing.create)
            throw ProfileError(
                ProfileError::Kind::MissingFile,
                FileMessages::cannotWrite(path, QStringLiteral("ファイルが見つかりません")));
        if (old) {
            if (const std::optional<QString> why = TextEncodingRules::unsupportedEncoding(*old))
                throw ProfileError(ProfileError::Kind::WriteFailed,
                                   FileMessages::cannotWrite(path, *why));
        }
        const QByteArray start = old || !missing.start ? QByteArray() : missing.start();
        IniDocument document = IniDocument::fromBytes(old ? *old : start);
        try {
            document.write(sections);
        } catch (const ProfileError &e) {
            throw ProfileError(e.kind(), FileMessages::cannotWrite(path, e.message()));
        }
        return document.bytes();
    };
    // Replaced even when the bytes come out the same: a file we may not write is reported now,
    // not found out at the first real edit.
    replaceFile(path, edit);
}

} // namespace IniFile
