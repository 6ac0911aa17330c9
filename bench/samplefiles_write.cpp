// Writes the benchmarks' sample files into a folder (bench_samples FOLDER), so that one command
// can be run on them under a profiler through bench_touch: s100k.ini, s1m.ini, s10m.ini,
// s100ks.ini (the real sakura.ini behind 100,000 sections), real.col and real57.col.
#include "filebytes.h"
#include "samplefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <utility>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: bench_samples FOLDER\n", stderr);
        return 2;
    }
    const QDir dir(args[1]);
    const std::pair<const char *, QByteArray> files[] = {
        {"s100k.ini", SampleFiles::sakuraIni(100 * 1024)},
        {"s1m.ini", SampleFiles::sakuraIni(1024 * 1024)},
        {"s10m.ini", SampleFiles::sakuraIni(10 * 1024 * 1024)},
        {"s100ks.ini", SampleFiles::sakuraIniAfterSections(100000)},
        {"real.col", SampleFiles::realColorFile()},
        {"real57.col", SampleFiles::realColorFile57()},
    };
    for (const auto &[name, bytes] : files) {
        if (!FileBytes::write(dir.filePath(QLatin1String(name)), bytes)) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
