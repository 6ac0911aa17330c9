/*
 * Each replacement reads the whole file, writes and flushes the bytes to a new file beside it,
 * then swaps that file in with one system call. A failed open, read, write, flush or swap ends the
 * process through qFatal, so no caller has an error to handle.
 */
#include "windowsfloor.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace pigmara
{

namespace WindowsFloor
{

namespace
{

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Closes the handle when it goes.
struct Handle {
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, hence the destructor's
    // test.
    HANDLE h;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
};

// Writes bytes into a new file beside path and flushes it; gives its name.
std::wstring flushedCopy(const QString &path, const QByteArray &bytes)
{
    const std::wstring temporary = wide(path + QStringLiteral(".floor"));
    // CREATE_NEW fails if the .floor file already exists. Share mode 0 bars other opens until the
    // handle closes on return, which must come before the swap.
    const Handle out{::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr)};
    DWORD written = 0;
    if (out.h == INVALID_HANDLE_VALUE ||
        !::WriteFile(out.h, bytes.constData(), DWORD(bytes.size()), &written, nullptr) ||
        written != DWORD(bytes.size()) || !::FlushFileBuffers(out.h))
        qFatal("floor: cannot write beside %s (%lu)", qPrintable(path), ::GetLastError());
    return temporary;
}

} // namespace

QByteArray read(const QString &path)
{
    const Handle in{::CreateFileW(wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    LARGE_INTEGER size{};
    if (in.h == INVALID_HANDLE_VALUE || !::GetFileSizeEx(in.h, &size))
        qFatal("floor: cannot read %s (%lu)", qPrintable(path), ::GetLastError());
    // The buffer is not zeroed first; the check of got below ensures that no unfilled byte is
    // returned.
    QByteArray bytes(qsizetype(size.QuadPart), Qt::Uninitialized);
    DWORD got = 0;
    if (!::ReadFile(in.h, bytes.data(), DWORD(bytes.size()), &got, nullptr) ||
        got != DWORD(bytes.size()))
        qFatal("floor: cannot read %s (%lu)", qPrintable(path), ::GetLastError());
    return bytes;
}

void replaceByMove(const QString &path)
{
    // read has closed its handle by the time it returns, so this process does not hold the target
    // open during the swap.
    const std::wstring temporary = flushedCopy(path, read(path));
    if (!::MoveFileExW(temporary.c_str(), wide(path).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        qFatal("floor: cannot replace %s (%lu)", qPrintable(path), ::GetLastError());
}

void replaceKeepingMetadata(const QString &path)
{
    const std::wstring temporary = flushedCopy(path, read(path));
    // The file to be replaced comes first here, the reverse of MoveFileExW's order; the null after
    // the two names means no backup is kept.
    if (!::ReplaceFileW(wide(path).c_str(), temporary.c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        qFatal("floor: cannot replace %s (%lu)", qPrintable(path), ::GetLastError());
}

} // namespace WindowsFloor

} // namespace pigmara
