#include "platform/inplacefiles.h"

#include "platform/posixfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pigmara
{

namespace InPlaceFiles
{

std::optional<Identity> identityOf(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<Identity> identityOf(const QString &path)
{
    struct stat status;
    if (::stat(PosixFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

// $XDG_STATE_HOME/pigmara, else ~/.local/state/pigmara.
QString copiesFolder()
{
    const QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (QDir::isAbsolutePath(state))
        return QDir::cleanPath(state + QStringLiteral("/pigmara"));
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (!QDir::isAbsolutePath(home))
        return QString(); // nowhere of the user's own: no write in place
    return QDir::cleanPath(home + QStringLiteral("/.local/state/pigmara"));
}

// Only the user may look into the copies. The mode is set on the folder made here, never through
// a link to another one (a folder the user put there keeps the mode it has).
int makeCopiesFolder(const QString &folder)
{
    if (::mkdir(PosixFile::encodeName(folder).constData(), 0700) == 0) {
        const PosixFile::Descriptor made =
            PosixFile::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (made.isOpen())
            ::fchmod(made.get(), 0700);
        return 0;
    }
    return errno == EEXIST ? 0 : errno;
}

bool renameOver(const QString &from, const QString &to)
{
    return ::rename(PosixFile::encodeName(from).constData(),
                    PosixFile::encodeName(to).constData()) == 0;
}

bool remove(const QString &path)
{
    return ::unlink(PosixFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

bool resize(int fd, qint64 size)
{
    return ::ftruncate(fd, size) == 0;
}

} // namespace InPlaceFiles

} // namespace pigmara
