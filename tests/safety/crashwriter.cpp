// The crash test's child: rewrites the file named by its argument through the program's real
// write path, switching between the two contents for ever, and says "w" after each write.
// Its parent kills it with SIGKILL at random moments.

#include "crashcontent.h"

#include "profile/inifile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (bool second = true;; second = !second) {
        IniFile::writeEntries(path, QStringLiteral("SakuraColor"), CrashContent::entries(second));
        std::fputs("w\n", stdout);
        std::fflush(stdout);
    }
}
