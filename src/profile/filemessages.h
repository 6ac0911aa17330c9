#pragma once

#include "profile/profileerror.h"

#include <QString>

// The program's messages for a file it could not read or write; each names the file.
namespace FileMessages
{

QString cannotRead(const QString &path, const QString &reason);
QString cannotWrite(const QString &path, const QString &reason);
QString tooLarge(); // the reason for a file over MaxProfileFileSize

// errorNumber and qtText are what the failed call left behind (see systemReason).
[[noreturn]] void throwWriteFailure(const QString &path, int errorNumber, const QString &qtText);

} // namespace FileMessages
