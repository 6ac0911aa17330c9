#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pigmara
{

// A file's bytes, whole, for the tests, the fuzz targets and the benchmarks. QtCore only, so a
// caller decides itself what a failure means (a failed test, an aborted run).
namespace FileBytes
{

// The file's bytes; nullopt when it cannot be opened or read.
std::optional<QByteArray> read(const QString &path);
// Makes the file hold exactly bytes, creating it if need be; false when that failed.
bool write(const QString &path, const QByteArray &bytes);

} // namespace FileBytes

} // namespace pigmara
