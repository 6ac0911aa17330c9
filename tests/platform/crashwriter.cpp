// The kill test's child: replaces the file named by its argument through the platform's own
// call, switching between two large contents for ever, and says "w" after each whole write and
// "p" as it starts to overwrite the file in place. Its parent kills it at random moments.

#include "crashbytes.h"

#include "platform/atomicreplace.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"

#include <QString>

#include <cstdio>

using namespace pigmara;

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    setWriteFault([](WriteStep step) {
        if (step == WriteStep::WriteInPlace) {
            std::fputs("p\n", stdout);
            std::fflush(stdout);
        }
        return 0;
    });
    const QByteArray contents[2] = {CrashBytes::content(false), CrashBytes::content(true)};
    for (bool second = true;; second = !second) {
        try {
            replaceFile(path, [&](const QByteArray *) { return contents[second]; });
        } catch (const ProfileError &) {
            std::fputs("r\n", stdout); // a write killed before was put back first
            std::fflush(stdout);
            continue;
        }
        std::fputs("w\n", stdout);
        std::fflush(stdout);
    }
}
