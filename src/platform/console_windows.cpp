#include "platform/console.h"

#include <algorithm>

#include <io.h>
#include <windows.h>

namespace pigmara
{

namespace Console
{

bool write(std::FILE *stream, const QString &text)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        // A pipe or a file: UTF-8, which a program reading it or an editor opening it takes.
        const QByteArray bytes = text.toUtf8();
        return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) ==
                   size_t(bytes.size()) &&
               std::fflush(stream) == 0;
    }
    std::fflush(stream); // what went before through the C library first
    const wchar_t *units = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const DWORD want = DWORD(std::min<qsizetype>(text.size() - done, 1 << 14));
        if (!::WriteConsoleW(handle, units + done, want, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace Console

} // namespace pigmara
