#pragma once

#include "profile/inifile.h"

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, all or nothing: a temporary file in the same folder is
// written, flushed and renamed over it (permissions kept, a symbolic link written through).
// When the folder forbids the temporary file but the existing file is writable, the file is
// rewritten in place instead, and put back as it was (old) if that fails. Throws ProfileError
// naming the file and the system's reason.
void replaceFile(const QString &path, const QByteArray &bytes, const QByteArray *old);

void setAtomicReplaceFault(IniFile::ReplaceFault fault);
