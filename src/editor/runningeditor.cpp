#include "editor/runningeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace
{

// Under Wine the editor shows as "sakura.exe" (its comm), with its Windows path as the program
// of its command line ("C:\Program Files\sakura\sakura.exe").
bool isEditorProgram(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1).compare(QStringLiteral("sakura.exe"), Qt::CaseInsensitive) == 0;
}

// The first line of a small file of the process, "" when it cannot be read.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

// The real uid from "Uid:\t<real>\t<effective>…", or nullopt.
std::optional<uint> statusUid(const QString &folder)
{
    const QByteArray status = readSmall(folder + QStringLiteral("/status"));
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        bool ok = false;
        const uint uid = fields.value(0).toUInt(&ok);
        if (ok)
            return uid;
    }
    return std::nullopt;
}

bool isOwnedBy(const QString &folder, uint uid)
{
    if (const std::optional<uint> real = statusUid(folder))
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

} // namespace

EditorPresence findRunningEditorIn(const QString &procRoot, uint uid)
{
    const QDir root(procRoot);
    if (!root.exists())
        return EditorPresence::Unknown;
    bool anyProcess = false;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool number = false;
        name.toUInt(&number);
        if (!number)
            continue;
        anyProcess = true;
        const QString folder = root.filePath(name);
        if (isOwnedBy(folder, uid) && isEditorProcess(folder))
            return EditorPresence::Running;
    }
    return anyProcess ? EditorPresence::NotRunning : EditorPresence::Unknown;
}

EditorPresence findRunningEditor()
{
#ifdef Q_OS_WIN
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
    return findRunningEditorIn(QStringLiteral("/proc"), uint(::getuid()));
#else
    return EditorPresence::Unknown;
#endif
}
