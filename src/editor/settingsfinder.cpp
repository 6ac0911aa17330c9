#include "editor/settingsfinder.h"

#include "editor/windowspath.h"

#include "platform/profileerror.h"
#include "profile/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace pigmara
{

namespace SettingsFinder
{
namespace
{

QString joined(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + u'/' + name);
}

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// The first of the folders that exists, else the first.
QString existingOr(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        if (QFileInfo(joined(folder, name)).isDir())
            return joined(folder, name);
    }
    return joined(folder, names.first());
}

// A number as the Windows profile service reads it: a sign and the digits that follow, 0 when
// there are none; nullopt when the key is missing.
std::optional<int> profileInt(const IniDocument &document, const QString &section,
                              const QString &key)
{
    const QString missing = QStringLiteral("\n");
    const QString text = document.read(section, key, missing);
    if (text == missing)
        return std::nullopt;
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 100000; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return int(negative ? -value : value);
}

// The per-user settings folder that sakura.exe.ini names, or "" when it does not say MultiUser.
QString perUserFolder(const QString &exeIni, const WindowsFolders &folders)
{
    if (!isFile(exeIni))
        return {};
    IniDocument document;
    try {
        document = IniFile::read(exeIni); // code page 932, as the editor's installer writes it
    } catch (const ProfileError &) {
        return {}; // unreadable: the editor's profile service would read nothing either
    }
    const QString settings = QStringLiteral("Settings");
    if (profileInt(document, settings, QStringLiteral("MultiUser")).value_or(0) == 0)
        return {};
    QString root;
    switch (profileInt(document, settings, QStringLiteral("UserRootFolder")).value_or(0)) {
    case 1:
        root = folders.profile;
        break;
    case 2:
        root = folders.documents;
        break;
    case 3:
        root = folders.desktop;
        break;
    default:
        root = folders.appData;
        break;
    }
    QString sub = document.read(settings, QStringLiteral("UserSubFolder"), QString());
    if (sub.isEmpty())
        sub = QStringLiteral("sakura");
    if (root.isEmpty())
        return {};
    // A Windows path, also under Wine, where ".." stops at the drive's root: never outside it.
    return WindowsPath::resolve(folders.systemDrive, root, sub);
}

// The Virtual Store copy of a file under a protected folder, "" when there is no store.
QString virtualStoreCopy(const QString &path, const WindowsFolders &folders)
{
    if (folders.virtualStore.isEmpty() || folders.systemDrive.isEmpty())
        return {};
    QString drive = QDir::cleanPath(folders.systemDrive);
    if (!drive.endsWith(u'/'))
        drive += u'/';
    if (!path.startsWith(drive, Qt::CaseInsensitive))
        return {};
    return joined(folders.virtualStore, path.mid(drive.size()));
}

// The sakura.ini the editor installed in folder uses, or "" when it has none yet.
QString iniOf(const QString &folder, const WindowsFolders &folders)
{
    const QString beside = joined(folder, QStringLiteral("sakura.ini"));
    const QString perUser =
        perUserFolder(joined(folder, QStringLiteral("sakura.exe.ini")), folders);
    if (!perUser.isEmpty()) {
        const QString own = joined(perUser, QStringLiteral("sakura.ini"));
        if (isFile(own))
            return own;
        return isFile(beside) ? beside : QString(); // read so until it writes its own
    }
    const QString stored = virtualStoreCopy(beside, folders);
    if (!stored.isEmpty() && isFile(stored))
        return stored;
    return isFile(beside) ? beside : QString();
}

// Folders holding sakura.exe: each folder of Program Files, and the installer's per-user one.
QStringList installFolders(const WindowsFolders &folders)
{
    QStringList candidates;
    for (const QString &programFiles : folders.programFiles) {
        if (programFiles.isEmpty())
            continue;
        const QStringList names =
            QDir(programFiles).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names)
            candidates << joined(programFiles, name);
    }
    if (!folders.appData.isEmpty())
        candidates << joined(folders.appData, QStringLiteral("sakura"));
    QStringList found;
    for (const QString &folder : std::as_const(candidates)) {
        if (isFile(joined(folder, QStringLiteral("sakura.exe"))) && !found.contains(folder))
            found << folder;
    }
    return found;
}

} // namespace

WindowsFolders wineFolders(const QString &prefix, const QString &user)
{
    const QString driveC = QDir::cleanPath(WindowsPath::wineDrive(prefix, u'C'));
    const QString profile = joined(driveC, QStringLiteral("users/") + user);
    WindowsFolders folders;
    for (const QString &name : WindowsPath::programFilesNames())
        folders.programFiles << joined(driveC, name);
    folders.appData = existingOr(
        profile, {QStringLiteral("AppData/Roaming"), QStringLiteral("Application Data")});
    folders.profile = profile;
    folders.documents =
        existingOr(profile, {QStringLiteral("Documents"), QStringLiteral("My Documents")});
    folders.desktop = joined(profile, QStringLiteral("Desktop"));
    folders.systemDrive = driveC;
    return folders;
}

WindowsFolders systemFolders()
{
#ifdef Q_OS_WIN
    const auto env = [](const char *name) {
        return QDir::fromNativeSeparators(qEnvironmentVariable(name));
    };
    WindowsFolders folders;
    for (const char *name : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"}) {
        const QString folder = env(name);
        if (!folder.isEmpty() && !folders.programFiles.contains(folder, Qt::CaseInsensitive))
            folders.programFiles << folder;
    }
    folders.appData = env("APPDATA");
    folders.profile = env("USERPROFILE");
    folders.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folders.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString local = env("LOCALAPPDATA");
    if (!local.isEmpty())
        folders.virtualStore = joined(local, QStringLiteral("VirtualStore"));
    folders.systemDrive = env("SystemDrive") + u'/';
    return folders;
#else
    // Wine names the user's folder after the login name.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    if (user.isEmpty())
        user = QDir::home().dirName();
    return wineFolders(WindowsPath::winePrefix(), user);
#endif
}

QStringList findSakuraIni(const WindowsFolders &folders)
{
    QStringList found;
    for (const QString &folder : installFolders(folders)) {
        const QString ini = iniOf(folder, folders);
        if (!ini.isEmpty() && !found.contains(ini))
            found << ini;
    }
    return found;
}

} // namespace SettingsFinder

} // namespace pigmara
