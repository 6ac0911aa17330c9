#pragma once

#include "editor/runningeditor.h"

#include <QString>
#include <QStringList>

namespace pigmara
{

class RecentFiles;

// What the window learns from the system it runs on, each asked only when a command needs it:
// whether the editor runs, where the editor keeps its settings, whether there are Windows
// folders to look in, whether a file may not be written, and where the window remembers what it
// used between runs. The program's is SystemEnvironment; tests give one of their own.
class WindowEnvironment
{
public:
    virtual ~WindowEnvironment() = default;

    // Whether an editor runs that would write back the sakura.ini at settingsFile ("" when none
    // is chosen): asked before a direct write.
    virtual EditorPresence editorPresence(const QString &settingsFile) = 0;
    // The editor's sakura.ini files where the editor keeps them: asked only when a file dialog
    // is about to be shown.
    virtual QStringList editorSettingsFiles() = 0;
    // Whether there are Windows folders to look in for the editor's files: always on Windows,
    // elsewhere while the Wine prefix exists.
    virtual bool hasWindowsFolders() = 0;
    // Whether this user may not write the colour file at path (the title says so, 上書き offers
    // 名前を付けて保存).
    virtual bool isReadOnly(const QString &path) = 0;
    // The recent files, the dialogs' last folders and the preview's state of the last run.
    virtual RecentFiles &recentFiles() = 0;
};

} // namespace pigmara
