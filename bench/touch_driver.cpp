// Runs one file command once on a file, so that its file accesses can be counted from outside
// (bench_touch COMMAND PATH [TYPES]; the write into all types writes TYPES of them, 60 unless
// given). The colours written differ from any the benchmarks' files hold,
// so a write really changes the file.
#include "filecommands.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    FileCommands::Command command;
    if (args.size() < 3 || args.size() > 4 || !FileCommands::fromName(args[1], &command)) {
        std::fputs("usage: bench_touch open|type-listing|type-colours|overwrite|direct-write|"
                   "all-types|naive|read-floor|write-floor PATH [TYPES]\n",
                   stderr);
        return 2;
    }
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = ColorRec{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("123456"), QStringLiteral("fedcba")};
    try {
        FileCommands::run(command, args[2], table, args.size() == 4 ? args[3].toInt() : 60);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
