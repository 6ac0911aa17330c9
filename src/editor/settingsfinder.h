#pragma once

#include <QString>
#include <QStringList>

namespace pigmara
{

// Where the editor keeps its sakura.ini, found by the editor's own rules. Looking only reads
// folders and the small sakura.exe.ini: nothing is written and no folder is made.
namespace SettingsFinder
{

// The folders of one Windows system that the rules name, as local paths ("" when unknown).
// Under Wine they lie inside the prefix.
struct WindowsFolders {
    QStringList programFiles; // "Program Files" and "Program Files (x86)"
    QString appData;          // the roaming application data (UserRootFolder 0, the default)
    QString profile;          // the user's profile folder (1)
    QString documents;        // (2)
    QString desktop;          // (3)
    QString virtualStore;     // %LOCALAPPDATA%\VirtualStore on Windows; "" under Wine
    QString systemDrive;      // the drive root Program Files is on, for the Virtual Store path
};

// The prefix's folders for a user: drive_c/Program Files…, drive_c/users/<user>/AppData/
// Roaming (or "Application Data", as older Wine has it), Documents, Desktop.
WindowsFolders wineFolders(const QString &prefix, const QString &user);

// This system's folders: Windows' own, or on other systems those of the Wine prefix.
WindowsFolders systemFolders();

// The sakura.ini of every installed editor found, best first, each once. An editor is
// sakura.exe in a folder of Program Files (or the installer's per-user folder appData/sakura).
// Its sakura.ini is, as the editor decides: with sakura.exe.ini saying [Settings] MultiUser=1,
// the one in UserRootFolder/UserSubFolder (the one beside sakura.exe while that does not exist
// yet); otherwise the one beside sakura.exe, or on Windows its Virtual Store copy when there is
// one (the editor, redirected there, reads that). Only files that exist are given.
QStringList findSakuraIni(const WindowsFolders &folders);

} // namespace SettingsFinder

} // namespace pigmara
