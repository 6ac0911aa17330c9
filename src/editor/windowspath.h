#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pigmara
{

// Windows paths as the outside editor's users and files write them ("C:\Program Files\sakura",
// "..\sakura2"), and where they lie on this system: as they are on Windows, inside the Wine
// prefix elsewhere. The one place that knows drive letters and the prefix's layout.
namespace WindowsPath
{

// The Wine prefix: WINEPREFIX when it is set, else ~/.wine.
QString winePrefix();

// The names of a 64-bit system's two Program Files folders; the editor may sit in either.
QStringList programFilesNames();

// Whether name starts with a drive letter and a separator ("C:\…", "c:/…").
bool hasDrive(const QString &name);

// The local folder of a drive inside the prefix: drive_c for C, dosdevices/<letter>: for others.
QString wineDrive(const QString &prefix, QChar letter);

// relative (pieces split at "\" or "/") taken from folder, as Windows takes it: "." and empty
// pieces are passed over, ".." goes up one folder but never above root, the drive's root that
// folder lies on (C:\.. is C:\). A folder outside root stops at its own drive, or at itself.
QString resolve(const QString &root, const QString &folder, const QString &relative);

// The local folders a Windows folder may be under Wine, best first: the drive's folder inside
// the prefix, and for "Program Files" also "Program Files (x86)", where the editor may sit too.
QStringList localFolders(const QString &prefix, const QString &windowsFolder);

// Where a file dialog given fileName (a local path, a bare pattern, or a Windows path such as
// "C:\Program Files\sakura\color\*.col") starts on this system: fileName itself where drive
// letters are local (Windows) or it has none; else its last piece in the first of its Wine
// folders that isFolder, or in the first of them when none is.
QString localDialogName(const QString &fileName, const QString &prefix,
                        const std::function<bool(const QString &)> &isFolder);

} // namespace WindowsPath

} // namespace pigmara
