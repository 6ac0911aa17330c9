#pragma once

#include "editor/editorfileerror.h"
#include "model/failure.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace pigmara
{

// A file that has lost what a write would go onto (emptied, its section or most of its items
// gone) is another program's write in progress, or its damage: a write reads it again a few
// times, briefly apart, and while it stays so writes nothing
// (FailureReason::Code::LostWhatWasRead).
namespace LostFile
{

constexpr int Reads = 6; // reads of such a file before the write is refused

// Nothing but blanks and line breaks (a truncated file included).
bool holdsNothing(const QByteArray &bytes);

// The wait before the next read: a tenth of a second, or what a test set.
void waitBeforeReadingAgain();
// For tests: called in place of the wait (empty: the wait itself).
void setWaitBeforeReadingAgain(std::function<void()> wait);

// The failure of a write into section of path, of whose read items only still are there (0 and 0
// for a file that holds nothing).
EditorFileError failure(const QString &path, const QString &section, int still, int read,
                        Failure::Command command);

} // namespace LostFile

} // namespace pigmara
