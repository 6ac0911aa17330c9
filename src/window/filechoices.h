#pragma once

#include "toolkit/toolkit.h"

#include <QString>

#include <optional>

namespace pigmara
{

class WindowEnvironment;

// Where each of the window's file dialogs starts, and what was last chosen in it. A dialog
// starts at the user's last choice of it in this run. At their first use the dialogs of colour
// files and of sakura.ini start in the folder of the last run's file of their kind; at first and
// after a cancel, beside the editor's sakura.ini when exactly one is found (取得's with it
// chosen). Else the first use starts at the bare pattern ("*.col"; 取得's at home when there are
// no Windows folders to look in), and a use after a cancel where the editor's users know
// (C:\Program Files\sakura\…, inside the Wine prefix on Linux).
class FileChoices
{
public:
    enum class Kind { ColorFile, SettingsFile, SavedColorFile, Theme };

    explicit FileChoices(WindowEnvironment &environment);

    // kind's dialog as it is shown now: its title, filter, start and the recent files of its
    // kind. Looks for the editor's files only when the start depends on them.
    FileDialog dialog(Kind kind);
    // What kind's dialog answered (nullopt: cancelled): where it starts next.
    void take(Kind kind, const std::optional<QString> &answer);
    // A file opened without kind's dialog (named on the command line, dropped, a recent one):
    // the dialog starts there next, as after a choice in it.
    void choose(Kind kind, const QString &path);

    // A colour file opened or saved, a sakura.ini whose types were listed: the newest of the
    // recent files of its kind.
    void colorFileUsed(const QString &path);
    void settingsFileUsed(const QString &path);
    // Before 名前を付けて保存: its dialog offers the name of the colour file the colours came
    // from (current; "" when they came from elsewhere), else the folder of the colour file last
    // opened or saved.
    void offerSaveAs(const QString &current);

private:
    QString &choiceOf(Kind kind);
    // A choice that is still its dialog's pattern starts in the last run's folder, else beside
    // the editor's one sakura.ini.
    void startInLastFolder(QString &choice, const QString &pattern, bool colorFile);
    void startBesideEditorSettings(QString &choice, const QString &pattern, bool chooseIni);

    WindowEnvironment &m_environment;
    QString m_colorFileChoice = QStringLiteral("*.col");
    QString m_settingsChoice = QStringLiteral("*.ini");
    QString m_saveChoice = QStringLiteral("*.col");
    QString m_themeChoice = QStringLiteral("*.json");
    QString m_lastColorFile; // the colour file last opened or saved, still known after a type
};

} // namespace pigmara
