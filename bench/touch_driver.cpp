// Runs one file command once on a file, so that its file accesses can be counted from outside
// (bench_touch COMMAND PATH). The colours written differ from any the benchmarks' files hold,
// so a write really changes the file.
#include "filecommands.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    FileCommands::Command command;
    if (args.size() != 3 || !FileCommands::fromName(args[1], &command)) {
        std::fputs("usage: bench_touch open|type-listing|overwrite|direct-write|naive|floor "
                   "PATH\n",
                   stderr);
        return 2;
    }
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = ColorRec{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("123456"), QStringLiteral("fedcba")};
    try {
        FileCommands::run(command, args[2], table);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
