// The crash test's child: rewrites the file named by its argument through the program's real
// write path, switching between the two contents for ever, and says "w" after each write and
// "p" as it starts to overwrite the file in place; with "no-exchange" after the name, as on a
// file system without an exchange of two files. Its parent kills it with SIGKILL at random
// moments.

#include "crashcontent.h"

#include "platform/profileerror.h"
#include "platform/writefault.h"
#include "profile/inifile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace pigmara;

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool noExchange = argc == 3 && std::strcmp(argv[2], "no-exchange") == 0;
    setWriteFault([noExchange](WriteStep step) {
        if (step == WriteStep::Exchange && noExchange)
            return EINVAL;
        if (step == WriteStep::WriteInPlace) {
            std::fputs("p\n", stdout);
            std::fflush(stdout);
        }
        return 0;
    });
    for (bool second = true;; second = !second) {
        try {
            IniFile::writeEntries(path, QStringLiteral("SakuraColor"),
                                  CrashContent::entries(second));
        } catch (const ProfileError &) {
            // A write in place killed before was put back first: the next one goes on.
            std::fputs("r\n", stdout);
            std::fflush(stdout);
            continue;
        }
        std::fputs("w\n", stdout);
        std::fflush(stdout);
    }
}
