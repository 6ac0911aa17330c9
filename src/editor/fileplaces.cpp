#include "editor/fileplaces.h"

#include "platform/posixfile.h"
#include "platform/putbacknotice.h"

#include <QFileInfo>

namespace pigmara
{

namespace FilePlaces
{

QString nameOnDisk(const QString &path)
{
    return PosixFile::nameOnDisk(path);
}

bool exists(const QString &path)
{
    return PosixFile::exists(path);
}

bool sameFile(const QString &path, const QString &other)
{
    return path == other || QFileInfo(path) == QFileInfo(other) ||
           PosixFile::sameFile(path, other);
}

bool isReadOnly(const QString &path)
{
    // As the write itself decides: the user's own rights, not the real ones of a set-id start.
    return !PosixFile::mayWrite(path);
}

QStringList takePutBackFiles()
{
    return PutBackNotice::take();
}

} // namespace FilePlaces

} // namespace pigmara
