/*
 * Reads and writes whole files through QFile, reporting failure only through the return value.
 */
#include "filebytes.h"

#include <QFile>

namespace pigmara
{

namespace FileBytes
{

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so only the error state reveals a
    // partial read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace FileBytes

} // namespace pigmara
