/*
 * Passes the window's questions about the system on to the functions that answer them, and owns
 * the RecentFiles it hands out by reference.
 */
#include "window/systemenvironment.h"

#include "editor/settingsfinder.h"
#include "editor/windowspath.h"
#include "session/colorsession.h"
#include "window/recentfiles.h"

#include <QFileInfo>

namespace pigmara
{

SystemEnvironment::SystemEnvironment() : m_recent(std::make_unique<RecentFiles>())
{
}

// Deleting through unique_ptr needs the complete RecentFiles, whose header is included here.
SystemEnvironment::~SystemEnvironment() = default;

EditorPresence SystemEnvironment::editorPresence(const QString &settingsFile)
{
    return findRunningEditor(settingsFile);
}

QStringList SystemEnvironment::editorSettingsFiles()
{
    return SettingsFinder::findSakuraIni(SettingsFinder::systemFolders());
}

bool SystemEnvironment::hasWindowsFolders()
{
#ifdef Q_OS_WIN
    return true;
#else
    // isDir() is false for a path that does not exist.
    return QFileInfo(WindowsPath::winePrefix()).isDir();
#endif
}

bool SystemEnvironment::isReadOnly(const QString &path)
{
    return ColorSession::isReadOnly(path);
}

} // namespace pigmara
