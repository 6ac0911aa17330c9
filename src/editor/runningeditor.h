#pragma once

#include <QString>

// Whether the outside editor is running. It reads sakura.ini once when it starts and writes the
// whole file back when its last (or resident) process ends, so a direct write made meanwhile is
// lost at its exit.
enum class EditorPresence { Running, NotRunning, Unknown };

// On Windows: the mutex "MutexSakuraEditor" its control process holds. Elsewhere (the editor
// under Wine): a process of this user named sakura.exe, looked for in /proc. Unknown when the
// check cannot be made (no /proc, no such service).
EditorPresence findRunningEditor();

// The /proc scan over another root, for tests: a process counts when its folder (a number)
// belongs to uid (the real uid of its "status" file, else the folder's owner) and its "comm",
// the target of its "exe" link or the program of its "cmdline" is a path whose last part is
// sakura.exe in any case. Processes that cannot be read are passed over; Unknown when the root
// cannot be listed or holds no process at all.
EditorPresence findRunningEditorIn(const QString &procRoot, uint uid);
