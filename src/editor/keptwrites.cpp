#include "editor/keptwrites.h"

#include "model/failure.h"
#include "platform/filesizelimit.h"
#include "platform/inplacewrite.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pigmara
{

namespace KeptWrites
{
namespace
{

using PosixFile::encodeName;

const char TimeFormat[] = "yyyyMMdd-HHmmss.zzz";
constexpr qsizetype TimeLength = 19;
const char *const Endings[] = {".path", ".after", ".before"}; // written in this order

[[noreturn]] void notKept(const QString &path, int errorNumber)
{
    FailureReason reason = FailureReason::system(errorNumber);
    reason.code = FailureReason::Code::WriteCopyNotKept;
    reason.place = folder();
    throw ProfileError::writeFailed(path, reason);
}

QString fileOf(const QString &id, const char *ending)
{
    return folder() + u'/' + id + QLatin1String(ending);
}

// The file's name, as the copies' names start: a name whose bytes are not UTF-8 (code page 932,
// from a Windows archive) with those bytes written as %XX, so that the folder's listing gives
// back the same name.
QString copyName(const QString &path)
{
    // The file dialogs give Windows names with backslashes.
    const QString whole = QDir::fromNativeSeparators(path);
    const QString name = whole.mid(whole.lastIndexOf(u'/') + 1);
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isSurrogate(); }))
        return name;
    return QString::fromLatin1(encodeName(name).toPercentEncoding());
}

// The folder and the state folder above it, made for the user alone where they are made here.
bool makeFolder(const QString &path)
{
    const QString state = QFileInfo(path).path();
    if (!QDir().mkpath(QFileInfo(state).path()))
        return false;
    for (const QString &made : {state, path}) {
        if (!PosixFile::makeOwnFolder(made))
            return false;
    }
    return true;
}

// Written under a name of its own, then renamed: a copy is whole or not there.
bool writeCopy(const QString &file, const QByteArray &bytes)
{
    const QString temporary = file + QStringLiteral(".new");
    auto dropTemporary = [&] { // the failure's errno kept for the caller
        const int errorNumber = errno;
        ::unlink(encodeName(temporary).constData());
        errno = errorNumber;
        return false;
    };
    {
        const PosixFile::Descriptor fd =
            PosixFile::open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!fd.isOpen())
            return false;
        if (!PosixFile::writeAll(fd.get(), bytes) || !PosixFile::sync(fd.get()))
            return dropTemporary();
    }
    if (::rename(encodeName(temporary).constData(), encodeName(file).constData()) != 0)
        return dropTemporary();
    return true;
}

std::optional<QByteArray> readCopy(const QString &file)
{
    const PosixFile::Descriptor fd = PosixFile::open(file, O_RDONLY | O_NONBLOCK);
    if (!fd.isOpen())
        return std::nullopt;
    return PosixFile::readAll(fd.get(), MaxProfileFileSize);
}

} // namespace

QString folder()
{
    const QString state = InPlaceWrite::unfinishedWritesFolder();
    return state.isEmpty() ? state : state + QStringLiteral("/kept-writes");
}

QString keep(const QString &path, const QByteArray &before, const QByteArray &after,
             const QDateTime &time)
{
    if (folder().isEmpty())
        notKept(path, 0);
    if (!makeFolder(folder()))
        notKept(path, errno ? errno : EACCES);
    const QString name = copyName(path);
    // Two writes within one millisecond: the later is named a millisecond on.
    QDateTime at = time.toUTC();
    QString id;
    for (;; at = at.addMSecs(1)) {
        id = name + u'.' + at.toString(QLatin1String(TimeFormat));
        if (!PosixFile::exists(fileOf(id, ".path")))
            break;
    }
    const QByteArray bytes[] = {encodeName(path), after, before};
    for (int i = 0; i < 3; ++i) {
        if (!writeCopy(fileOf(id, Endings[i]), bytes[i])) {
            const int errorNumber = errno;
            drop(id);
            notKept(path, errorNumber);
        }
    }
    PosixFile::syncFolder(folder());
    return id;
}

void drop(const QString &id)
{
    // The marker of a whole set first, so that no half of one is ever listed.
    for (int i = 2; i >= 0; --i)
        ::unlink(encodeName(fileOf(id, Endings[i])).constData());
}

void trim()
{
    const QList<KeptWrite> kept = list();
    for (qsizetype i = Kept; i < kept.size(); ++i)
        drop(kept[i].id);
}

QList<KeptWrite> list()
{
    QList<KeptWrite> kept;
    const QString at = folder();
    if (at.isEmpty())
        return kept;
    const QStringList names =
        QDir(at).entryList({QStringLiteral("*.before")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString id = name.chopped(int(qstrlen(".before")));
        const QDateTime time =
            QDateTime::fromString(id.right(TimeLength), QLatin1String(TimeFormat));
        if (!time.isValid() || id.size() <= TimeLength + 1 ||
            !PosixFile::exists(fileOf(id, ".after")))
            continue;
        const std::optional<QByteArray> path = readCopy(fileOf(id, ".path"));
        if (!path || path->isEmpty())
            continue;
        kept.append(
            {id, PosixFile::decodeName(*path), QDateTime(time.date(), time.time(), Qt::UTC)});
    }
    std::sort(kept.begin(), kept.end(), [](const KeptWrite &a, const KeptWrite &b) {
        return a.time != b.time ? a.time > b.time : a.id > b.id;
    });
    return kept;
}

Copies read(const KeptWrite &kept)
{
    Copies copies;
    for (const auto &[ending, bytes] :
         {std::pair{".before", &copies.before}, std::pair{".after", &copies.after}}) {
        const QString file = fileOf(kept.id, ending);
        std::optional<QByteArray> read = readCopy(file);
        if (!read)
            throw ProfileError::readFailed(file, FailureReason::system(errno));
        *bytes = std::move(*read);
    }
    return copies;
}

} // namespace KeptWrites

} // namespace pigmara
