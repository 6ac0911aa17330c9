#pragma once

#include "window/windowenvironment.h"

#include <memory>

namespace pigmara
{

// This system as the window sees it: the running editor looked for as findRunningEditor does,
// the editor's files where SettingsFinder finds them, the Wine prefix, the file's own
// permissions, and the user's own settings for what is remembered between runs.
class SystemEnvironment : public WindowEnvironment
{
public:
    SystemEnvironment();
    ~SystemEnvironment() override;

    EditorPresence editorPresence(const QString &settingsFile) override;
    QStringList editorSettingsFiles() override;
    bool hasWindowsFolders() override;
    bool isReadOnly(const QString &path) override;
    RecentFiles &recentFiles() override { return *m_recent; }

private:
    std::unique_ptr<RecentFiles> m_recent;
};

} // namespace pigmara
