// The other program of the tests of what another program holds, on Windows: holds the file named
// by its second argument open ("file", shared as its first argument says: "rw" for reading and
// writing, "r" for reading only), or holds the editor's mutex ("mutex"), says "held", and lets go
// when its standard input ends; holding a file, it then prints what its own handle reads.

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

int main(int argc, char **argv)
{
    ::_setmode(::_fileno(stdout), _O_BINARY); // the file's bytes as they are
    HANDLE held = nullptr;
    const bool file = argc == 4 && std::strcmp(argv[1], "file") == 0;
    if (file) {
        const DWORD share =
            std::strcmp(argv[2], "rw") == 0 ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, argv[3], -1, nullptr, 0);
        std::wstring name(size_t(length), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, argv[3], -1, name.data(), length);
        held = ::CreateFileW(name.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE)
            return 3;
    } else if (argc == 2 && std::strcmp(argv[1], "mutex") == 0) {
        held = ::CreateMutexW(nullptr, TRUE, L"MutexSakuraEditor");
        if (!held)
            return 3;
    } else {
        return 2;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    if (file) {
        char bytes[4096];
        DWORD n = 0;
        ::SetFilePointer(held, 0, nullptr, FILE_BEGIN);
        if (::ReadFile(held, bytes, sizeof bytes, &n, nullptr))
            std::fwrite(bytes, 1, n, stdout);
    } else {
        ::ReleaseMutex(held);
    }
    ::CloseHandle(held);
    return 0;
}
