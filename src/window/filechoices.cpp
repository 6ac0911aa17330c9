#include "window/filechoices.h"

#include "editor/windowspath.h"
#include "window/recentfiles.h"
#include "window/usertext.h"
#include "window/windowenvironment.h"

#include <QDir>
#include <QFileInfo>

namespace pigmara
{

namespace
{

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

FileChoices::FileChoices(WindowEnvironment &environment) : m_environment(environment)
{
}

QString &FileChoices::choiceOf(Kind kind)
{
    switch (kind) {
    case Kind::ColorFile:
        return m_colorFileChoice;
    case Kind::SettingsFile:
        return m_settingsChoice;
    case Kind::SavedColorFile:
        return m_saveChoice;
    case Kind::Theme:
        break;
    }
    return m_themeChoice;
}

FileDialog FileChoices::dialog(Kind kind)
{
    const bool settings = kind == Kind::SettingsFile;
    const bool theme = kind == Kind::Theme;
    FileDialog dialog;
    dialog.title = kind == Kind::ColorFile        ? UserText::openDialogTitle()
                   : kind == Kind::SavedColorFile ? UserText::saveDialogTitle()
                   : settings                     ? UserText::settingsDialogTitle()
                                                  : UserText::themeDialogTitle();
    dialog.filter = settings ? UserText::settingsFileFilter()
                    : theme  ? UserText::themeFileFilter()
                             : UserText::colorFileFilter();
    dialog.defaultExt = settings ? QStringLiteral("ini")
                        : theme  ? QStringLiteral("json")
                                 : QStringLiteral("col");
    if (!theme)
        dialog.recent = m_environment.recentFiles().files(
            settings ? RecentFiles::Kind::SettingsFile : RecentFiles::Kind::ColorFile);
    QString &choice = choiceOf(kind);
    if (kind == Kind::ColorFile || settings) {
        const QString pattern = settings ? QStringLiteral("*.ini") : QStringLiteral("*.col");
        startInLastFolder(choice, pattern, !settings);
        startBesideEditorSettings(choice, pattern, settings);
    }
    // The first use after a cancel starts where the editor's users know.
    const QString defaultPath = kind == Kind::SettingsFile ? UserText::settingsFileStart()
                                : kind == Kind::Theme      ? UserText::themeFileStart()
                                                           : UserText::colorFileStart();
    // That one is a Windows path; elsewhere it lies inside the Wine prefix.
    dialog.start =
        choice.isEmpty()
            ? WindowsPath::localDialogName(defaultPath, WindowsPath::winePrefix(), isFolder)
            : choice;
    if (kind == Kind::SettingsFile && choice == QStringLiteral("*.ini") &&
        !m_environment.hasWindowsFolders()) {
        // No editor's file to start beside and no Wine prefix to look in: the user's own
        // folder, not wherever the program was started from.
        dialog.start = QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/*.ini"));
    }
    return dialog;
}

void FileChoices::take(Kind kind, const std::optional<QString> &answer)
{
    // "" after a cancel, so that the next starts where the editor's users know.
    choiceOf(kind) = answer.value_or(QString());
}

void FileChoices::choose(Kind kind, const QString &path)
{
    choiceOf(kind) = path;
}

void FileChoices::colorFileUsed(const QString &path)
{
    m_lastColorFile = path;
    m_environment.recentFiles().add(RecentFiles::Kind::ColorFile, path);
}

void FileChoices::settingsFileUsed(const QString &path)
{
    m_environment.recentFiles().add(RecentFiles::Kind::SettingsFile, path);
}

void FileChoices::offerSaveAs(const QString &current)
{
    if (!current.isEmpty()) {
        m_saveChoice = current; // offered under the name it has
    } else if (!m_lastColorFile.isEmpty()) {
        // The colours of a type or a theme: offered beside the colour file last opened or saved.
        m_saveChoice =
            QDir::toNativeSeparators(QFileInfo(m_lastColorFile).path() + QStringLiteral("/*.col"));
    }
}

void FileChoices::startInLastFolder(QString &choice, const QString &pattern, bool colorFile)
{
    if (choice != pattern)
        return; // the user's choice in this run, or "" after a cancel
    const QString folder = m_environment.recentFiles().lastFolder(
        colorFile ? RecentFiles::Kind::ColorFile : RecentFiles::Kind::SettingsFile);
    if (!folder.isEmpty() && isFolder(folder))
        choice = QDir::toNativeSeparators(folder + u'/' + pattern);
}

void FileChoices::startBesideEditorSettings(QString &choice, const QString &pattern,
                                            bool chooseIni)
{
    if (!choice.isEmpty() && choice != pattern)
        return; // the user's last choice
    const QStringList found = m_environment.editorSettingsFiles();
    if (found.size() != 1)
        return; // none, or several to choose from: where it always started
    const QString ini = found.first();
    choice = QDir::toNativeSeparators(chooseIni ? ini : QFileInfo(ini).path() + u'/' + pattern);
}

} // namespace pigmara
