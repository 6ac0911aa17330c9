// Start-up: the time from process start to the first paint of the window, and the peak memory,
// of the program's start-up (pigmara's main() loading the window's library, in Japanese) against
// bare Qt programs: one Japanese label in the default font, the same in the window's face, and
// plain labels of every text the window shows at its start (what drawing the window's own glyphs
// costs without its controls), run in turn under the offscreen platform. Beside them, for
// information, the same main() with the window linked into the program.
#include "benchreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace pigmara;

extern char **environ;

namespace
{

struct Run {
    double nanoseconds = 0; // process start to the end of the first frame
    double peakKib = 0;     // the child's ru_maxrss
};

double monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Starts program with its arguments, reads the clock value it prints at its first paint, and
// waits for it.
std::optional<Run> runOnce(const std::vector<QByteArray> &command)
{
    const QByteArray &program = command.front();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char *> argv;
    for (const QByteArray &a : command)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const double start = monotonicNow();
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    QByteArray output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    bool ok = false;
    const double painted = output.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Run{painted - start, double(usage.ru_maxrss)};
}

} // namespace

// The figures of one floor against the window, from the same rounds.
struct Pair {
    explicit Pair(QString name) : floor(std::move(name)) {}
    QString floor;
    std::vector<double> ratios, floorTime, floorPeak;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    using namespace BenchReport;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QDir dir(QCoreApplication::applicationDirPath());
    const auto program = [&](const char *name) {
        return dir.filePath(QLatin1String(name)).toLocal8Bit();
    };
    // The window, the bare label in the default font, the bare label in the window's face, the
    // bare labels of the window's texts, the window linked in. The window in Japanese, whatever
    // the desktop's language.
    const std::vector<std::vector<QByteArray>> programs{
        {program("bench_startup_window"), "--lang", "ja"},
        {program("bench_startup_bare")},
        {program("bench_startup_bare_face")},
        {program("bench_startup_bare_text")},
        {program("bench_startup_window_linked"), "--lang", "ja"}};
    std::vector<Pair> pairs{
        Pair(QStringLiteral("bare Qt label")), Pair(QStringLiteral("bare label in its face")),
        Pair(QStringLiteral("bare labels of its text")), Pair(QStringLiteral("window linked in"))};

    // The floor the time target is held against: the bare labels of the window's texts.
    constexpr size_t TimeFloor = 2;
    constexpr int Warmup = 3;
    constexpr int Rounds = 41;
    std::vector<double> oursTime, oursPeak;
    for (int i = 0; i < Warmup + Rounds; ++i) {
        // One run of each program per round, each round starting with the next one in turn:
        // the runs of a round see the same load.
        std::vector<Run> runs(programs.size());
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t p = (size_t(i) + k) % programs.size();
            const std::optional<Run> run = runOnce(programs[p]);
            if (!run) {
                figure(QStringLiteral("startup to first paint, window / bare labels of its text"),
                       QStringLiteral("%1 failed to start or paint")
                           .arg(QString::fromLocal8Bit(programs[p].front())),
                       QStringLiteral("≤ 1.30×"), false);
                return 0;
            }
            runs[p] = *run;
        }
        if (i < Warmup)
            continue; // the font and library caches warm up first
        oursTime.push_back(runs[0].nanoseconds);
        oursPeak.push_back(runs[0].peakKib);
        for (size_t f = 0; f < pairs.size(); ++f) {
            const Run &floor = runs[f + 1];
            pairs[f].ratios.push_back(runs[0].nanoseconds / floor.nanoseconds);
            pairs[f].floorTime.push_back(floor.nanoseconds);
            pairs[f].floorPeak.push_back(floor.peakKib);
        }
    }
    // The verdict goes by the ratio within each round. The time target is held against the bare
    // labels of the window's own texts: the glyphs those texts need are most of the gap to a bare
    // label, and no window that shows the same words can start faster than they draw. The bare
    // label alone, the bare label in the window's face and the window linked into the program
    // are shown beside it.
    const double t = median(oursTime), m = median(oursPeak);
    for (size_t f = 0; f < pairs.size(); ++f) {
        const Pair &pair = pairs[f];
        const double t0 = median(pair.floorTime), r = median(pair.ratios);
        const QString name = QStringLiteral("startup to first paint, window / ") + pair.floor;
        const QString value = QStringLiteral("%1 / %2, per pair %3").arg(ms(t), ms(t0), ratio(r));
        if (f == TimeFloor)
            figure(name, value, QStringLiteral("≤ 1.30×"), r <= 1.3);
        else
            info(name, value);
    }
    for (size_t f = 0; f < pairs.size(); ++f) {
        const double m0 = median(pairs[f].floorPeak);
        const QString name = QStringLiteral("startup peak memory, window − ") + pairs[f].floor;
        const QString value =
            QStringLiteral("%1 − %2 = %3").arg(mebibytes(m), mebibytes(m0), mebibytes(m - m0));
        if (f == 0)
            figure(name, value, QStringLiteral("≤ 10 MB"), m - m0 <= 10 * 1024);
        else
            info(name, value);
    }
    return 0;
}
