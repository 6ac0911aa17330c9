#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The steps of the atomic replace. A test can make any of them fail as the system would: the
// hook gets each step and returns an error number to fail it with, or 0 to let it run.
enum class ReplaceStep { CreateTemporary, Write, Flush, Commit };
using ReplaceFault = std::function<int(ReplaceStep)>;

// Replaces the file at path with bytes, all or nothing: a temporary file in the same folder is
// written, flushed and renamed over it (permissions kept, a symbolic link written through).
// When the folder forbids the temporary file but the existing file is writable, the file is
// rewritten in place instead, and put back as it was (old) if that fails. Throws ProfileError
// naming the file and the system's reason.
void replaceFile(const QString &path, const QByteArray &bytes, const QByteArray *old);

void setAtomicReplaceFault(ReplaceFault fault);
