// Holds the mutex the editor holds while it runs, as a running editor would, until the file
// named on its command line exists; says "held" once it holds it.
//   holdmutex.exe STOPFILE
#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fputs("usage: holdmutex.exe STOPFILE\n", stderr);
        return 2;
    }
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"MutexSakuraEditor");
    if (mutex == nullptr) {
        fprintf(stderr, "CreateMutexW failed: %lu\n", GetLastError());
        return 1;
    }
    puts("held");
    fflush(stdout);
    while (GetFileAttributesW(argv[1]) == INVALID_FILE_ATTRIBUTES)
        Sleep(100);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return 0;
}
