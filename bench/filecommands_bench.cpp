// File commands: open a colour file, the type listing, loading a type's colours, the overwrite,
// the direct write and the write into all types, on real colour files of 35 and 57 items, on
// settings files of 100 KB, 1 MB, 10 MB and 60 MB made of the real sakura.ini's type sections
// (57 items each, and a SakuraColor section of 57), and on the real sakura.ini behind 100,000
// small sections, each against its floor measured in the same run: one plain read of the file
// for the commands that only read, the file read once and replaced once (flushed, atomically)
// with the same bytes for those that write. Also the same keys written the naive way, one
// read-modify-write per key; how often each command reads and replaces the file, counted with
// strace on one run of bench_touch; and the memory the type listing of the 10 MB file costs a
// started window (bench_listing_memory).
#include "benchreport.h"
#include "filebytes.h"
#include "filecommands.h"
#include "samplefiles.h"

#include "editor/colorfile.h"
#include "editor/typesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <vector>

using namespace pigmara;

using namespace BenchReport;
using FileCommands::Command;

namespace
{

struct Sample {
    QString label;    // as printed
    QString fileName; // in the temporary folder
    QByteArray bytes;
    int repetitions;
    int naiveRepetitions; // 0: none (a naive write of the largest file takes seconds)
    bool settingsFile;    // a sakura.ini: the commands on its types apply
    // The most each command may take, in floors; 0: shown without a target.
    double readLimit;     // the commands that only read, in reads
    double writeLimit;    // the overwrite and the direct write, in write floors
    double allTypesLimit; // the write into all types, in write floors
};

const std::array<Command, 6> Commands{Command::Open,        Command::TypeListing,
                                      Command::TypeColors,  Command::Overwrite,
                                      Command::DirectWrite, Command::AllTypesWrite};

// The number of type names each sample's listing gives, for the labels and the write into all
// types.
std::map<QString, int> typeCounts;

QString commandLabel(Command command)
{
    const int items = ColorItems::AllCount;
    switch (command) {
    case Command::Open:
        return QStringLiteral("open colour file (%1 reads)").arg(items);
    case Command::TypeListing:
        return QStringLiteral("type listing");
    case Command::TypeColors:
        return QStringLiteral("load a type's colours (%1 reads)").arg(items);
    case Command::Overwrite:
        return QStringLiteral("overwrite (%1 keys)").arg(items);
    case Command::DirectWrite:
        return QStringLiteral("direct write (%1 keys)").arg(items);
    case Command::AllTypesWrite:
        return QStringLiteral("write into all types (%1 keys each)").arg(items);
    case Command::NaiveWrite:
        return QStringLiteral("naive write (%1 × WriteIni)").arg(items);
    case Command::ReadFloor:
        return QStringLiteral("floor: one read");
    case Command::WriteFloor:
        return QStringLiteral("floor: read + flushed atomic replace");
    }
    return QString();
}

bool isWrite(Command command)
{
    return command == Command::Overwrite || command == Command::DirectWrite ||
           command == Command::AllTypesWrite || command == Command::NaiveWrite ||
           command == Command::WriteFloor;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!FileBytes::write(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

// Two tables that differ in every item, so that each write really changes the file.
std::array<ColorTable, 2> tables(const QString &colorFile)
{
    const ColorTable a = ColorFile::load(colorFile);
    ColorTable b = a;
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        std::swap(b(n).FontColor, b(n).BackColor);
    return {a, b};
}

struct Times {
    std::map<Command, double> median;               // nanoseconds
    std::map<Command, std::vector<double>> samples; // one per round, in round order

    // The median over the rounds of the command's time over the floor's in the same round:
    // drift from other work on the machine hits both alike.
    double ratio(Command command, Command floor) const
    {
        const std::vector<double> &c = samples.at(command);
        const std::vector<double> &f = samples.at(floor);
        std::vector<double> ratios;
        for (size_t i = 0; i < c.size() && i < f.size(); ++i)
            ratios.push_back(c[i] / f[i]);
        return BenchReport::median(ratios);
    }
};

Times measure(const Sample &sample, const QString &path, const std::array<ColorTable, 2> &t)
{
    std::map<Command, std::vector<double>> samples;
    std::vector<Command> order{Command::ReadFloor, Command::WriteFloor, Command::Open,
                               Command::Overwrite};
    if (sample.settingsFile)
        order.insert(order.end(), {Command::TypeListing, Command::TypeColors, Command::DirectWrite,
                                   Command::AllTypesWrite});
    const int types = sample.settingsFile ? typeCounts.at(sample.label) : 0;
    for (Command c : order)
        FileCommands::run(c, path, t[0], types); // warm-up: caches, and the sections exist
    // Interleaved, so drift hits every command alike, and each round starts one further on,
    // so no command always runs right after the same one (a write leaves the disk busy).
    for (int i = 0; i < sample.repetitions; ++i) {
        for (size_t k = 0; k < order.size(); ++k) {
            const Command c = order[(size_t(i) + k) % order.size()];
            samples[c].push_back(
                timeOf([&] { FileCommands::run(c, path, t[(i + 1) % 2], types); }));
        }
    }
    for (int i = 0; i < sample.naiveRepetitions; ++i)
        samples[Command::NaiveWrite].push_back(
            timeOf([&] { FileCommands::run(Command::NaiveWrite, path, t[i % 2], types); }));
    Times times;
    for (auto &[c, values] : samples)
        times.median[c] = median(values);
    times.samples = std::move(samples);
    return times;
}

struct Touches {
    int reads = 0;
    int replaces = 0;
    bool ok = false;
};

// Runs bench_touch once under strace and counts the opens of path for reading and the
// replacements of path (a rename onto it, or an open of it for writing).
Touches countTouches(const QString &strace, Command command, const QString &path, int types,
                     const QString &logPath)
{
    Touches touches;
    QProcess process;
    process.start(
        strace,
        {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
         QStringLiteral("trace=open,openat,rename,renameat,renameat2"), QStringLiteral("-o"),
         logPath,
         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_touch")),
         FileCommands::name(command), path, QString::number(types)});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return touches;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return touches;
    const QString quoted = QLatin1Char('"') + path + QLatin1Char('"');
    const QRegularExpression success(QStringLiteral("\\) = \\d+$"));
    for (const QByteArray &raw : log.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.contains(success))
            continue;
        if (line.contains(QStringLiteral("open")) && line.contains(quoted)) {
            if (line.contains(QStringLiteral("O_WRONLY")) ||
                line.contains(QStringLiteral("O_RDWR")))
                ++touches.replaces;
            else
                ++touches.reads;
        } else if (line.contains(QStringLiteral("rename")) &&
                   line.contains(QStringLiteral(", ") + quoted)) {
            ++touches.replaces;
        }
    }
    touches.ok = true;
    return touches;
}

void printTouches(const QString &dir, const QByteArray &bytes, const QString &fileLabel)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    for (Command c : {Command::Open, Command::TypeListing, Command::TypeColors, Command::Overwrite,
                      Command::DirectWrite, Command::AllTypesWrite, Command::NaiveWrite,
                      Command::ReadFloor, Command::WriteFloor}) {
        const QString path = QDir(dir).filePath(QStringLiteral("touch.ini"));
        writeFile(path, bytes);
        const QString name = commandLabel(c) + QStringLiteral(": reads / replaces, ") + fileLabel;
        if (strace.isEmpty()) {
            figure(name, QStringLiteral("strace not found"), QStringLiteral("1 / ≤ 1"), false);
            continue;
        }
        const Touches t = countTouches(strace, c, path, typeCounts.at(fileLabel),
                                       QDir(dir).filePath(QStringLiteral("strace.log")));
        const QString value = t.ok ? QStringLiteral("%1 / %2").arg(t.reads).arg(t.replaces)
                                   : QStringLiteral("the command failed");
        if (c == Command::NaiveWrite || c == Command::ReadFloor || c == Command::WriteFloor)
            info(name, value); // the counter at work: 35 and 35, 1 and 0, 1 and 1
        else
            figure(name, value, QStringLiteral("1 / ≤ 1"),
                   t.ok && t.reads == 1 && t.replaces <= 1 && (t.replaces == 1) == isWrite(c));
    }
}

// Runs bench_listing_memory on path and prints how far the window's memory rises above its
// start while it lists the types.
void printListingMemory(const QString &path, const QString &fileLabel)
{
    const QString name =
        QStringLiteral("type listing, peak memory above the window's start, ") + fileLabel;
    const QString target = QStringLiteral("≤ 12 MB");
    QProcess process;
    process.start(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("bench_listing_memory")),
                  {path});
    const QList<QByteArray> fields = process.waitForFinished(600000) && process.exitCode() == 0
                                         ? process.readAllStandardOutput().simplified().split(' ')
                                         : QList<QByteArray>();
    if (fields.size() != 3 || fields[2].toInt() <= 0) {
        figure(name, QStringLiteral("the listing failed"), target, false);
        return;
    }
    const double rise = fields[1].toDouble() - fields[0].toDouble(); // KiB
    figure(name,
           QStringLiteral("%1 − %2 = %3 (%4 types)")
               .arg(mebibytes(fields[1].toDouble()), mebibytes(fields[0].toDouble()),
                    mebibytes(rise), QString::fromLatin1(fields[2])),
           target, rise <= 12 * 1024);
}

void printSample(const Sample &sample, const Times &times)
{
    const double readTime = times.median.at(Command::ReadFloor);
    const double writeTime = times.median.at(Command::WriteFloor);
    info(commandLabel(Command::ReadFloor) + QStringLiteral(", ") + sample.label,
         QStringLiteral("%1 (file of %2 bytes)").arg(ms(readTime)).arg(sample.bytes.size()));
    info(commandLabel(Command::WriteFloor) + QStringLiteral(", ") + sample.label, ms(writeTime));
    for (Command c : Commands) {
        if (!times.median.count(c))
            continue;
        const double time = times.median.at(c);
        const bool reads = !isWrite(c);
        QString name = commandLabel(c);
        if (c == Command::TypeListing || c == Command::AllTypesWrite)
            name += QStringLiteral(" (%1 types)").arg(typeCounts.at(sample.label));
        name += QStringLiteral(", ") + sample.label;
        const double byRound = times.ratio(c, reads ? Command::ReadFloor : Command::WriteFloor);
        const QString value =
            QStringLiteral("%1 = %2 %3")
                .arg(ms(time), ratio(byRound),
                     reads ? QStringLiteral("one read") : QStringLiteral("write floor"));
        const double limit = reads                         ? sample.readLimit
                             : c == Command::AllTypesWrite ? sample.allTypesLimit
                                                           : sample.writeLimit;
        if (limit > 0)
            figure(name, value, QStringLiteral("≤ %1×").arg(limit, 0, 'f', 2), byRound <= limit);
        else
            info(name, value);
    }
    if (!times.median.count(Command::NaiveWrite))
        return;
    const double naive = times.median.at(Command::NaiveWrite);
    const double ours = times.median.at(Command::Overwrite);
    info(commandLabel(Command::NaiveWrite) + QStringLiteral(", ") + sample.label,
         QStringLiteral("%1 = %2 ours").arg(ms(naive), ratio(naive / ours)));
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Every command and floor gets its buffers from memory that is already the process's own:
    // otherwise the allocator hands a large buffer back to the system at one free and pays to
    // map it again at the next allocation, depending on what ran before, and that noise (up to
    // several times a read's cost) would land on a floor or a command at random. The figures
    // so measure the work itself, the reads and copies included.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Reads within 3 reads and writes within 1.3 write floors at the sizes real files have and
    // well beyond; at 60 MB, near the largest file read at all, the writes; behind 100,000
    // sections the write into all types within 2 write floors.
    const std::vector<Sample> samples{
        {QStringLiteral("real 1 KB .col (35 items)"), QStringLiteral("real.col"),
         SampleFiles::realColorFile(), 201, 21, false, 0, 0, 0},
        {QStringLiteral("real 2 KB .col (57 items)"), QStringLiteral("real57.col"),
         SampleFiles::realColorFile57(), 201, 21, false, 0, 0, 0},
        {QStringLiteral("100 KB sakura.ini"), QStringLiteral("s100k.ini"),
         SampleFiles::sakuraIni(100 * 1024), 101, 11, true, 3, 1.3, 1.3},
        {QStringLiteral("1 MB sakura.ini"), QStringLiteral("s1m.ini"),
         SampleFiles::sakuraIni(1024 * 1024), 61, 5, true, 3, 1.3, 1.3},
        {QStringLiteral("10 MB sakura.ini"), QStringLiteral("s10m.ini"),
         SampleFiles::sakuraIni(10 * 1024 * 1024), 41, 3, true, 3, 1.3, 1.3},
        {QStringLiteral("60 MB sakura.ini"), QStringLiteral("s60m.ini"),
         SampleFiles::sakuraIni(60 * 1024 * 1024), 9, 0, true, 0, 1.3, 1.3},
        {QStringLiteral("sakura.ini behind 100,000 sections"), QStringLiteral("s100ks.ini"),
         SampleFiles::sakuraIniAfterSections(100000), 41, 0, true, 0, 0, 2},
    };
    // The colours written: those of the 57-item file, as many as the program keeps.
    const QString original = dir.filePath(QStringLiteral("original.col"));
    writeFile(original, SampleFiles::realColorFile57());
    const std::array<ColorTable, 2> t = tables(original);

    // bench_filecommands TEXT: only the samples whose label holds TEXT, and nothing across
    // samples (for a quick look at one size).
    const QStringList args = QCoreApplication::arguments();
    const QString only = args.size() > 1 ? args[1] : QString();
    std::map<QString, Times> bySize;
    for (const Sample &sample : samples) {
        if (!sample.label.contains(only))
            continue;
        const QString path = dir.filePath(sample.fileName);
        writeFile(path, sample.bytes);
        if (sample.settingsFile)
            typeCounts[sample.label] = int(TypeSettings::typeNames(path).size());
        const Times times = measure(sample, path, t);
        bySize[sample.label] = times;
        printSample(sample, times);
    }
    if (!only.isEmpty())
        return 0;

    const Times &small = bySize.at(QStringLiteral("1 MB sakura.ini"));
    const Times &large = bySize.at(QStringLiteral("10 MB sakura.ini"));
    auto growthOf = [&](Command c) { return large.median.at(c) / small.median.at(c); };
    // The write floor itself may grow by more than 11× from 1 MB to 10 MB on a machine whose
    // caches hold 1 MB but not 10 MB (its plain read then grows by far more): then 11× is out of
    // reach for any write, the floor's own growth is the limit, and a write is held to within
    // a tenth of it.
    const double floorGrowth = growthOf(Command::WriteFloor);
    for (Command c :
         {Command::Open, Command::TypeListing, Command::TypeColors, Command::Overwrite,
          Command::DirectWrite, Command::AllTypesWrite, Command::ReadFloor, Command::WriteFloor}) {
        const double growth = growthOf(c);
        const QString name = commandLabel(c) + QStringLiteral(": time 10 MB / 1 MB");
        if (isWrite(c) && c != Command::WriteFloor)
            figure(name,
                   QStringLiteral("%1 (write floor %2)").arg(ratio(growth), ratio(floorGrowth)),
                   floorGrowth <= 11 ? QStringLiteral("≤ 11×")
                                     : QStringLiteral("≤ 1.1 × floor's (11× out of reach)"),
                   growth <= std::max(11.0, 1.1 * floorGrowth));
        else
            info(name, ratio(growth));
    }

    printListingMemory(dir.filePath(samples[4].fileName), samples[4].label);
    printTouches(dir.path(), samples[3].bytes, samples[3].label);
    return 0;
}
