#include "editor/runningeditor.h"

#include "platform/posixfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace pigmara
{

namespace
{

// Under Wine the editor shows as "sakura.exe" (its comm), with its Windows path as the program
// of its command line ("C:\Program Files\sakura\sakura.exe").
bool isEditorProgram(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1).compare(QStringLiteral("sakura.exe"), Qt::CaseInsensitive) == 0;
}

// A small file of the process, "" when it cannot be read.
QByteArray readSmall(const QString &path, qint64 most = 4096)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(most);
}

// The value after "<key>:" in the process's "status", "" when it has none.
QByteArray statusField(const QByteArray &status, const QByteArray &key)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// The real uid from "Uid:\t<real>\t<effective>…", or nullopt.
std::optional<uint> statusUid(const QByteArray &status)
{
    const QList<QByteArray> fields = statusField(status, "Uid").simplified().split(' ');
    bool ok = false;
    const uint uid = fields.value(0).toUInt(&ok);
    return ok ? std::optional(uid) : std::nullopt;
}

bool isOwnedBy(const QString &folder, const QByteArray &status, uint uid)
{
    if (const std::optional<uint> real = statusUid(status))
        return *real == uid;
    const QFileInfo info(folder);
    return info.exists() && info.ownerId() == uid;
}

bool isEditorProcess(const QString &folder)
{
    const QByteArray comm = readSmall(folder + QStringLiteral("/comm"));
    if (isEditorProgram(QString::fromUtf8(comm).trimmed()))
        return true;
    const QString exe = QFile::symLinkTarget(folder + QStringLiteral("/exe"));
    if (!exe.isEmpty() && isEditorProgram(exe))
        return true;
    const QByteArray cmdline = readSmall(folder + QStringLiteral("/cmdline"));
    const QByteArray program = cmdline.left(cmdline.indexOf('\0'));
    return !program.isEmpty() && isEditorProgram(QString::fromUtf8(program));
}

// A process that has ended and waits for its parent to notice holds no file: not running.
bool hasEnded(const QByteArray &status)
{
    const QByteArray state = statusField(status, "State");
    return state.startsWith('Z') || state.startsWith('X');
}

// The Wine prefixes settingsPath lies in: each folder above it, as named and as the system
// resolves it, that holds drive_c and system.reg. Compared as files, not names: one prefix
// may be reached through links.
QStringList prefixesOf(const QString &settingsPath)
{
    QStringList prefixes;
    if (settingsPath.isEmpty())
        return prefixes;
    const QFileInfo named(settingsPath);
    for (QString folder : {named.absolutePath(), QFileInfo(named.canonicalFilePath()).path()}) {
        for (; !folder.isEmpty(); folder = QFileInfo(folder).path()) {
            if (QFileInfo(folder + QStringLiteral("/drive_c")).isDir() &&
                QFileInfo(folder + QStringLiteral("/system.reg")).isFile()) {
                if (PosixFile::exists(folder))
                    prefixes.append(folder);
            }
            if (folder == u"/" || folder == u".")
                break;
        }
    }
    return prefixes;
}

// The prefix the process runs in, from its environment; nothing when that cannot be told.
std::optional<QString> processPrefix(const QString &folder)
{
    const QByteArray environment = readSmall(folder + QStringLiteral("/environ"), 1 << 20);
    QByteArray home;
    for (const QByteArray &entry : environment.split('\0')) {
        if (entry.startsWith("WINEPREFIX=") && entry.size() > 11)
            return QFile::decodeName(entry.mid(11));
        if (entry.startsWith("HOME="))
            home = entry.mid(5);
    }
    if (home.startsWith('/'))
        return QFile::decodeName(home) + QStringLiteral("/.wine");
    return std::nullopt;
}

bool isOfPrefix(const QString &folder, const QStringList &prefixes)
{
    if (prefixes.isEmpty())
        return true; // not in a prefix: any editor may hold it
    const std::optional<QString> prefix = processPrefix(folder);
    if (!prefix || QDir::isRelativePath(*prefix))
        return true; // cannot tell: counted, as the safe side
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [&](const QString &known) { return PosixFile::sameFile(*prefix, known); });
}

} // namespace

EditorPresence findRunningEditorIn(const QString &procRoot, uint uid, const QString &settingsPath)
{
    const QDir root(procRoot);
    if (!root.exists())
        return EditorPresence::Unknown;
    const QStringList prefixes = prefixesOf(settingsPath);
    bool anyProcess = false;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool number = false;
        name.toUInt(&number);
        if (!number)
            continue;
        anyProcess = true;
        const QString folder = root.filePath(name);
        const QByteArray status = readSmall(folder + QStringLiteral("/status"));
        if (isOwnedBy(folder, status, uid) && !hasEnded(status) && isEditorProcess(folder) &&
            isOfPrefix(folder, prefixes))
            return EditorPresence::Running;
    }
    return anyProcess ? EditorPresence::NotRunning : EditorPresence::Unknown;
}

EditorPresence findRunningEditor(const QString &settingsPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(settingsPath); // one editor per session there
    // The editor's control process holds this mutex while it runs (its installer checks it too).
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"MutexSakuraEditor");
    if (mutex) {
        CloseHandle(mutex);
        return EditorPresence::Running;
    }
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
        return EditorPresence::NotRunning;
    case ERROR_ACCESS_DENIED: // it exists, held by someone we may not open it for
        return EditorPresence::Running;
    default:
        return EditorPresence::Unknown;
    }
#elif defined(Q_OS_LINUX)
    return findRunningEditorIn(QStringLiteral("/proc"), uint(::getuid()), settingsPath);
#else
    Q_UNUSED(settingsPath);
    return EditorPresence::Unknown;
#endif
}

} // namespace pigmara
