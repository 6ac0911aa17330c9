// File commands on Windows (bash bench/run --windows runs it under Wine): open a colour file, the
// type listing, loading a type's colours, the overwrite, the direct write and the write into all
// types, on the files the Linux benchmark uses, each against its floor measured in the same run
// with the Windows calls: one plain read (ReadFile) for the commands that only read; for those
// that write, the file read once, a new file written and flushed (FlushFileBuffers) and put in
// its place (MoveFileExW), and the same put in place by ReplaceFileW (which keeps the old file's
// ACL and named streams, as the program's write does). The targets are those of Linux, against
// the MoveFileExW floor.
#include "benchreport.h"
#include "filebytes.h"
#include "filecommands.h"
#include "samplefiles.h"
#include "windowsfloor.h"

#include "editor/colorfile.h"
#include "editor/typesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace pigmara
{

namespace
{

using namespace BenchReport;
using FileCommands::Command;

struct Sample {
    QString label;
    QString fileName;
    QByteArray bytes;
    int rounds;
    bool settingsFile; // a sakura.ini: the commands on its types apply
    // The most each command may take, in floors; 0: shown without a target (as on Linux).
    double readLimit;
    double writeLimit;
    double allTypesLimit;
};

enum class Kind { Read, Write, AllTypes, ReadFloor, MoveFloor, ReplaceFloor };

struct Step {
    QString label;
    Kind kind;
    std::function<void(const QString &path, const ColorTable &table, int types)> run;
};

std::vector<Step> steps(bool settingsFile)
{
    const auto command = [](Command c) {
        return [c](const QString &path, const ColorTable &table, int types) {
            FileCommands::run(c, path, table, types);
        };
    };
    std::vector<Step> list{
        {QStringLiteral("floor: one read (ReadFile)"), Kind::ReadFloor,
         [](const QString &path, const ColorTable &, int) { WindowsFloor::read(path); }},
        {QStringLiteral("floor: read + flushed replace (MoveFileExW)"), Kind::MoveFloor,
         [](const QString &path, const ColorTable &, int) { WindowsFloor::replaceByMove(path); }},
        {QStringLiteral("floor: read + flushed replace (ReplaceFileW)"), Kind::ReplaceFloor,
         [](const QString &path, const ColorTable &, int) {
             WindowsFloor::replaceKeepingMetadata(path);
         }},
        {QStringLiteral("open colour file (57 reads)"), Kind::Read, command(Command::Open)},
        {QStringLiteral("overwrite (57 keys)"), Kind::Write, command(Command::Overwrite)},
    };
    if (settingsFile) {
        list.push_back(
            {QStringLiteral("type listing"), Kind::Read, command(Command::TypeListing)});
        list.push_back({QStringLiteral("load a type's colours (57 reads)"), Kind::Read,
                        command(Command::TypeColors)});
        list.push_back({QStringLiteral("direct write (57 keys)"), Kind::Write,
                        command(Command::DirectWrite)});
        list.push_back({QStringLiteral("write into all types (57 keys each)"), Kind::AllTypes,
                        command(Command::AllTypesWrite)});
    }
    return list;
}

// Each step's time in each round, in nanoseconds.
using Times = std::map<Kind, std::map<QString, std::vector<double>>>;

Times measure(const Sample &sample, const QString &path, const std::array<ColorTable, 2> &tables,
              int types)
{
    const std::vector<Step> list = steps(sample.settingsFile);
    for (const Step &step : list)
        step.run(path, tables[0], types); // warm-up: caches, and the sections exist
    Times times;
    // Interleaved, each round starting one further on, so that drift hits every step alike and
    // no step always follows the same one.
    for (int round = 0; round < sample.rounds; ++round) {
        for (size_t k = 0; k < list.size(); ++k) {
            const Step &step = list[(size_t(round) + k) % list.size()];
            times[step.kind][step.label].push_back(
                timeOf([&] { step.run(path, tables[(round + 1) % 2], types); }));
        }
    }
    return times;
}

const std::vector<double> &floorOf(const Times &times, Kind floor)
{
    return times.at(floor).begin()->second;
}

// The median over the rounds of the step's time over the floor's in the same round.
double byRound(const std::vector<double> &step, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < step.size() && i < floor.size(); ++i)
        ratios.push_back(step[i] / floor[i]);
    return median(ratios);
}

// Prints the sample's figures; gives each command's median time, for the growth with size.
std::map<QString, double> print(const Sample &sample, const Times &times, int types)
{
    std::map<QString, double> medians;
    const QString of = QStringLiteral(", ") + sample.label;
    for (const Kind floor : {Kind::ReadFloor, Kind::MoveFloor, Kind::ReplaceFloor}) {
        const auto &[label, values] = *times.at(floor).begin();
        medians[label] = median(values);
        info(label + of, floor == Kind::ReadFloor ? QStringLiteral("%1 (file of %2 bytes)")
                                                        .arg(ms(medians[label]))
                                                        .arg(sample.bytes.size())
                                                  : ms(medians[label]));
    }
    for (const Kind kind : {Kind::Read, Kind::Write, Kind::AllTypes}) {
        if (!times.count(kind))
            continue;
        for (const auto &[label, values] : times.at(kind)) {
            medians[label] = median(values);
            const bool reads = kind == Kind::Read;
            const double ratio =
                byRound(values, floorOf(times, reads ? Kind::ReadFloor : Kind::MoveFloor));
            QString value =
                QStringLiteral("%1 = %2 %3")
                    .arg(ms(medians[label]), BenchReport::ratio(ratio),
                         reads ? QStringLiteral("one read") : QStringLiteral("write floor"));
            if (!reads)
                value += QStringLiteral(" (%1 ReplaceFileW's)")
                             .arg(BenchReport::ratio(
                                 byRound(values, floorOf(times, Kind::ReplaceFloor))));
            QString name = label;
            if (label.startsWith(QLatin1String("type listing")) || kind == Kind::AllTypes)
                name += QStringLiteral(" (%1 types)").arg(types);
            const double limit = reads                    ? sample.readLimit
                                 : kind == Kind::AllTypes ? sample.allTypesLimit
                                                          : sample.writeLimit;
            if (limit > 0)
                figure(name + of, value, QStringLiteral("≤ %1×").arg(limit, 0, 'f', 2),
                       ratio <= limit);
            else
                info(name + of, value);
        }
    }
    return medians;
}

// The colours of the 57-item file, and the same with every colour another, so that each write
// really changes the file.
std::array<ColorTable, 2> tables(const QString &colorFile)
{
    std::array<ColorTable, 2> pair{ColorFile::load(colorFile), ColorTable()};
    pair[1] = pair[0];
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        pair[1](n).FontColor = pair[1](n).BackColor = QStringLiteral("123456");
    return pair;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!FileBytes::write(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

} // namespace pigmara

int main(int argc, char *argv[])
{
    using namespace pigmara;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Fewer rounds than on Linux: every call goes through Wine's server, and the medians settle
    // within these.
    const std::vector<Sample> samples{
        {QStringLiteral("real 1 KB .col (35 items)"), QStringLiteral("real.col"),
         SampleFiles::realColorFile(), 101, false, 0, 0, 0},
        {QStringLiteral("real 2 KB .col (57 items)"), QStringLiteral("real57.col"),
         SampleFiles::realColorFile57(), 101, false, 0, 0, 0},
        {QStringLiteral("100 KB sakura.ini"), QStringLiteral("s100k.ini"),
         SampleFiles::sakuraIni(100 * 1024), 61, true, 3, 1.3, 1.3},
        {QStringLiteral("1 MB sakura.ini"), QStringLiteral("s1m.ini"),
         SampleFiles::sakuraIni(1024 * 1024), 31, true, 3, 1.3, 1.3},
        {QStringLiteral("10 MB sakura.ini"), QStringLiteral("s10m.ini"),
         SampleFiles::sakuraIni(10 * 1024 * 1024), 15, true, 3, 1.3, 1.3},
        {QStringLiteral("60 MB sakura.ini"), QStringLiteral("s60m.ini"),
         SampleFiles::sakuraIni(60 * 1024 * 1024), 5, true, 0, 1.3, 1.3},
        {QStringLiteral("sakura.ini behind 100,000 sections"), QStringLiteral("s100ks.ini"),
         SampleFiles::sakuraIniAfterSections(100000), 15, true, 0, 0, 2},
    };
    const QString original = dir.filePath(QStringLiteral("original.col"));
    writeFile(original, SampleFiles::realColorFile57());
    const std::array<ColorTable, 2> t = tables(original);

    // bench_filecommands_windows TEXT: only the samples whose label holds TEXT.
    const QStringList args = QCoreApplication::arguments();
    const QString only = args.size() > 1 ? args[1] : QString();
    std::map<QString, std::map<QString, double>> bySize;
    for (const Sample &sample : samples) {
        if (!sample.label.contains(only))
            continue;
        const QString path = dir.filePath(sample.fileName);
        writeFile(path, sample.bytes);
        const int types = sample.settingsFile ? int(TypeSettings::typeNames(path).size()) : 0;
        bySize[sample.label] = print(sample, measure(sample, path, t, types), types);
    }
    const auto small = bySize.find(QStringLiteral("1 MB sakura.ini"));
    const auto large = bySize.find(QStringLiteral("10 MB sakura.ini"));
    if (small == bySize.end() || large == bySize.end())
        return 0;
    // As on Linux: a write grows from 1 MB to 10 MB by at most 11×, or by at most a tenth more
    // than the floor's own growth where the machine's caches make 11× out of reach.
    const QString moveFloor = QStringLiteral("floor: read + flushed replace (MoveFileExW)");
    const double floorGrowth = large->second.at(moveFloor) / small->second.at(moveFloor);
    for (const auto &[label, time] : large->second) {
        const double growth = time / small->second.at(label);
        const QString name = label + QStringLiteral(": time 10 MB / 1 MB");
        const bool write = label.startsWith(QLatin1String("overwrite")) ||
                           label.startsWith(QLatin1String("direct write")) ||
                           label.startsWith(QLatin1String("write into all types"));
        if (write)
            figure(name,
                   QStringLiteral("%1 (write floor %2)")
                       .arg(BenchReport::ratio(growth), BenchReport::ratio(floorGrowth)),
                   floorGrowth <= 11 ? QStringLiteral("≤ 11×")
                                     : QStringLiteral("≤ 1.1 × floor's (11× out of reach)"),
                   growth <= std::max(11.0, 1.1 * floorGrowth));
        else
            info(name, BenchReport::ratio(growth));
    }
    return 0;
}
