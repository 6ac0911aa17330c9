#pragma once

#include "model/failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace pigmara
{

// A theme file read as untrusted input, through the core's file calls: whole, never more than a
// limit, and without waiting on a pipe or a device.
namespace ThemeFile
{

// The bytes of the file at path. Throws ThemeError naming path: Unreadable when it is missing,
// unreadable, a folder, a pipe or a device; TooLarge, with tooLarge as the reason, when it holds
// more than limit bytes.
QByteArray read(const QString &path, qint64 limit, const FailureReason &tooLarge);

// 0 when something is there by that name, else the system's error number for it.
int lookError(const QString &path);

// Whether both names reach one file (through links, or as hard links of it).
bool sameFile(const QString &a, const QString &b);

} // namespace ThemeFile

} // namespace pigmara
