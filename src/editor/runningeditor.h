#pragma once

#include <QString>

namespace pigmara
{

// Whether the outside editor is running. It reads sakura.ini once when it starts and writes the
// whole file back when its last (or resident) process ends, so a direct write made meanwhile is
// lost at its exit.
enum class EditorPresence { Running, NotRunning, Unknown };

// Whether an editor runs that would write back settingsPath, the sakura.ini about to be written
// ("" when not known: any editor counts). On Windows: the mutex "MutexSakuraEditor" its control
// process holds. Elsewhere (the editor under Wine): a live process of this user named sakura.exe,
// looked for in /proc, of the Wine prefix that settingsPath is in. Unknown when the check cannot
// be made (no /proc, no such service).
EditorPresence findRunningEditor(const QString &settingsPath);

// The /proc scan over another root, for tests: a process counts when its folder (a number)
// belongs to uid (the real uid of its "status" file, else the folder's owner), it is not a zombie
// (State Z or X in "status"), its "comm", the target of its "exe" link or the program of its
// "cmdline" is a path whose last part is sakura.exe in any case, and it is of settingsPath's
// prefix. Its prefix is WINEPREFIX of its "environ", else HOME/.wine there; a process whose
// environment tells neither counts, and so does every editor when settingsPath lies in no prefix
// (no folder above it, as named or as resolved, holds drive_c and system.reg). Processes that
// cannot be read are passed over; Unknown when the root cannot be listed or holds no process.
EditorPresence findRunningEditorIn(const QString &procRoot, uint uid,
                                   const QString &settingsPath = QString());

} // namespace pigmara
