// File commands: open a colour file, the type listing, the overwrite and the direct write, on
// the real colour file and on settings files of 100 KB, 1 MB and 10 MB, each against the floor
// measured in the same run (the file read once and replaced once with the same bytes); the same
// 35 keys written the naive way, one read-modify-write per key; and how often each command
// reads and replaces the file, counted with strace on one run of bench_touch.
#include "benchreport.h"
#include "filecommands.h"
#include "samplefiles.h"

#include "editor/colorfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <vector>

using namespace BenchReport;
using FileCommands::Command;

namespace
{

struct Sample {
    QString label;    // as printed
    QString fileName; // in the temporary folder
    QByteArray bytes;
    int repetitions;
    int naiveRepetitions;
};

const std::array<Command, 4> Commands{Command::Open, Command::TypeListing, Command::Overwrite,
                                      Command::DirectWrite};

QString commandLabel(Command command)
{
    switch (command) {
    case Command::Open:
        return QStringLiteral("open colour file (35 reads)");
    case Command::TypeListing:
        return QStringLiteral("type listing (20 names)");
    case Command::Overwrite:
        return QStringLiteral("overwrite (35 keys)");
    case Command::DirectWrite:
        return QStringLiteral("direct write (35 keys)");
    case Command::NaiveWrite:
        return QStringLiteral("naive write (35 × WriteIni)");
    case Command::Floor:
        return QStringLiteral("floor (read once + atomic replace)");
    }
    return QString();
}

bool isWrite(Command command)
{
    return command == Command::Overwrite || command == Command::DirectWrite ||
           command == Command::NaiveWrite || command == Command::Floor;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Two tables that differ in every item, so that each write really changes the file.
std::array<ColorTable, 2> tables(const QString &colorFile)
{
    const ColorTable a = ColorFile::load(colorFile);
    ColorTable b = a;
    for (int n = 1; n <= ColorItems::Count; ++n)
        std::swap(b(n).FontColor, b(n).BackColor);
    return {a, b};
}

struct Times {
    std::map<Command, double> median; // nanoseconds
};

Times measure(const Sample &sample, const QString &path, const std::array<ColorTable, 2> &t)
{
    std::map<Command, std::vector<double>> samples;
    std::array<Command, 5> order{Command::Floor, Command::Open, Command::TypeListing,
                                 Command::Overwrite, Command::DirectWrite};
    for (Command c : order)
        FileCommands::run(c, path, t[0]); // warm-up: caches, and the sections exist
    for (int i = 0; i < sample.repetitions; ++i)
        for (Command c : order) // interleaved, so drift hits every command alike
            samples[c].push_back(timeOf([&] { FileCommands::run(c, path, t[(i + 1) % 2]); }));
    for (int i = 0; i < sample.naiveRepetitions; ++i)
        samples[Command::NaiveWrite].push_back(
            timeOf([&] { FileCommands::run(Command::NaiveWrite, path, t[i % 2]); }));
    Times times;
    for (auto &[c, values] : samples)
        times.median[c] = median(values);
    return times;
}

struct Touches {
    int reads = 0;
    int replaces = 0;
    bool ok = false;
};

// Runs bench_touch once under strace and counts the opens of path for reading and the
// replacements of path (a rename onto it, or an open of it for writing).
Touches countTouches(const QString &strace, Command command, const QString &path,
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
         FileCommands::name(command), path});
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
    for (Command c : {Command::Open, Command::TypeListing, Command::Overwrite,
                      Command::DirectWrite, Command::NaiveWrite, Command::Floor}) {
        const QString path = QDir(dir).filePath(QStringLiteral("touch.ini"));
        writeFile(path, bytes);
        const QString name = commandLabel(c) + QStringLiteral(": reads / replaces, ") + fileLabel;
        if (strace.isEmpty()) {
            figure(name, QStringLiteral("strace not found"), QStringLiteral("1 / ≤ 1"), false);
            continue;
        }
        const Touches t =
            countTouches(strace, c, path, QDir(dir).filePath(QStringLiteral("strace.log")));
        const QString value = t.ok ? QStringLiteral("%1 / %2").arg(t.reads).arg(t.replaces)
                                   : QStringLiteral("the command failed");
        if (c == Command::NaiveWrite || c == Command::Floor)
            info(name, value); // the counter at work: 35 and 35, and 1 and 1
        else
            figure(name, value, QStringLiteral("1 / ≤ 1"),
                   t.ok && t.reads == 1 && t.replaces <= 1 && (t.replaces == 1) == isWrite(c));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray colorBytes = SampleFiles::realColorFile();
    const std::vector<Sample> samples{
        {QStringLiteral("real 1 KB .col"), QStringLiteral("real.col"), colorBytes, 201, 21},
        {QStringLiteral("100 KB sakura.ini"), QStringLiteral("s100k.ini"),
         SampleFiles::sakuraIni(100 * 1024), 101, 11},
        {QStringLiteral("1 MB sakura.ini"), QStringLiteral("s1m.ini"),
         SampleFiles::sakuraIni(1024 * 1024), 41, 5},
        {QStringLiteral("10 MB sakura.ini"), QStringLiteral("s10m.ini"),
         SampleFiles::sakuraIni(10 * 1024 * 1024), 11, 3},
    };
    const QString original = dir.filePath(QStringLiteral("original.col"));
    writeFile(original, colorBytes);
    const std::array<ColorTable, 2> t = tables(original);

    std::map<QString, Times> bySize;
    for (const Sample &sample : samples) {
        const QString path = dir.filePath(sample.fileName);
        writeFile(path, sample.bytes);
        const Times times = measure(sample, path, t);
        bySize[sample.label] = times;
        const double floorTime = times.median.at(Command::Floor);
        const bool judged = sample.bytes.size() >= 1024 * 1024;
        info(commandLabel(Command::Floor) + QStringLiteral(", ") + sample.label,
             QStringLiteral("%1 (file of %2 bytes)").arg(ms(floorTime)).arg(sample.bytes.size()));
        for (Command c : Commands) {
            const double time = times.median.at(c);
            const QString name = commandLabel(c) + QStringLiteral(", ") + sample.label;
            const QString value =
                QStringLiteral("%1 = %2 floor").arg(ms(time), ratio(time / floorTime));
            if (judged)
                figure(name, value, QStringLiteral("≤ 1.50×"), time <= 1.5 * floorTime);
            else
                info(name, value);
        }
        const double naive = times.median.at(Command::NaiveWrite);
        const double ours = times.median.at(Command::Overwrite);
        info(QStringLiteral("naive overwrite (35 × WriteIni), ") + sample.label,
             QStringLiteral("%1 = %2 ours").arg(ms(naive), ratio(naive / ours)));
    }

    const Times &small = bySize.at(QStringLiteral("1 MB sakura.ini"));
    const Times &large = bySize.at(QStringLiteral("10 MB sakura.ini"));
    for (Command c : {Command::Open, Command::TypeListing, Command::Overwrite,
                      Command::DirectWrite, Command::Floor}) {
        const double growth = large.median.at(c) / small.median.at(c);
        const QString name = commandLabel(c) + QStringLiteral(": time 10 MB / 1 MB");
        if (c == Command::Floor)
            info(name, ratio(growth));
        else
            figure(name, ratio(growth), QStringLiteral("≤ 12×"), growth <= 12);
    }

    printTouches(dir.path(), samples[2].bytes, samples[2].label);
    return 0;
}
