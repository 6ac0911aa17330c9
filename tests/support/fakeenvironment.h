#pragma once

#include "session/colorsession.h"
#include "window/recentfiles.h"
#include "window/windowenvironment.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace pigmara
{

// A system as a window test sets it: by default no editor running, no sakura.ini of the
// editor's found, a Wine prefix to look in, the files' own permissions, and what is remembered
// in a settings file of the test's own (settingsFile; a fresh one when none is given).
class FakeEnvironment : public WindowEnvironment
{
public:
    explicit FakeEnvironment(const QString &settingsFile = QString())
        : recent(settingsFile.isEmpty() ? folder.filePath(QStringLiteral("pigmara.ini"))
                                        : settingsFile)
    {
    }

    std::function<EditorPresence()> presence = [] { return EditorPresence::NotRunning; };
    std::function<QStringList()> editorSettings = [] { return QStringList(); };
    std::function<bool()> windowsFolders = [] { return true; };
    std::function<bool(const QString &)> readOnly = ColorSession::isReadOnly;

    EditorPresence editorPresence(const QString &) override { return presence(); }
    QStringList editorSettingsFiles() override { return editorSettings(); }
    bool hasWindowsFolders() override { return windowsFolders(); }
    bool isReadOnly(const QString &path) override { return readOnly(path); }
    RecentFiles &recentFiles() override { return recent; }

private:
    QTemporaryDir folder;

public:
    RecentFiles recent;
};

} // namespace pigmara
