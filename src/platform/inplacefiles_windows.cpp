#include "platform/inplacefiles.h"

#include "platform/posixfile.h"

#include <QDir>

#include <cerrno>

#include <io.h>
#include <shlobj.h>
#include <windows.h>

namespace pigmara
{

namespace InPlaceFiles
{

namespace
{

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The Windows error as the error number the messages are worded from (one map for the
// platform's Windows side).
bool failed()
{
    errno = PosixFile::errorNumberOf(::GetLastError());
    return false;
}

std::optional<Identity> identityOfHandle(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info)) {
        failed();
        return std::nullopt;
    }
    return Identity{info.dwVolumeSerialNumber,
                    (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// A drive's path (C:/…) or a share's (//server/…), not one that depends on the current drive or
// folder.
bool isWholePath(const QString &path)
{
    return (path.size() > 2 && path.at(0).isLetter() && path.at(1) == u':' &&
            path.at(2) == u'/') ||
           (path.size() > 2 && path.startsWith(QStringLiteral("//")) && path.at(2) != u'/');
}

} // namespace

std::optional<Identity> identityOf(int fd)
{
    return identityOfHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)));
}

std::optional<Identity> identityOf(const QString &path)
{
    const HANDLE h = ::CreateFileW(wide(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<Identity> identity = identityOfHandle(h);
    ::CloseHandle(h);
    return identity;
}

// %LOCALAPPDATA%\Pigmara, from the known folder (not from the environment, which may name
// another user's or an old folder); $XDG_STATE_HOME/pigmara where that is set to a whole path,
// as on Linux: a test, or a user who keeps the state of such programs elsewhere, chooses it so.
QString copiesFolder()
{
    const QString state = QDir::fromNativeSeparators(qEnvironmentVariable("XDG_STATE_HOME"));
    if (isWholePath(state))
        return QDir::cleanPath(state + QStringLiteral("/pigmara"));
    PWSTR local = nullptr;
    QString folder;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local) == S_OK)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(local)) +
                 QStringLiteral("/Pigmara");
    ::CoTaskMemFree(local);
    return folder;
}

// The local application data folder is the user's own already.
int makeCopiesFolder(const QString &folder)
{
    if (::CreateDirectoryW(wide(folder).c_str(), nullptr) ||
        ::GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;
    failed();
    return errno;
}

bool renameOver(const QString &from, const QString &to)
{
    return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           failed();
}

bool remove(const QString &path)
{
    return ::DeleteFileW(wide(path).c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND ||
           failed();
}

bool resize(int fd, qint64 size)
{
    FILE_END_OF_FILE_INFO end;
    end.EndOfFile.QuadPart = size;
    return ::SetFileInformationByHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)),
                                        FileEndOfFileInfo, &end, sizeof end) ||
           failed();
}

} // namespace InPlaceFiles

} // namespace pigmara
