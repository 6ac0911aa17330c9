#pragma once

#include "platform/profileerror.h"

#include <QString>

namespace pigmara
{

// The failures of reading or writing a file, each naming the file.
namespace FileMessages
{

// A write that failed in a system call: errorNumber and qtText are what it left behind.
[[noreturn]] void throwWriteFailure(const QString &path, int errorNumber,
                                    const QString &qtText = QString());
// The reason for a file over MaxProfileFileSize.
FailureReason tooLarge();

} // namespace FileMessages

} // namespace pigmara
