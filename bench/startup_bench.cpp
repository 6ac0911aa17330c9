// Start-up: the time from process start to the first paint of the window, and the peak memory,
// of the program's start-up against a bare Qt program with one Japanese label, run alternately
// under the offscreen platform.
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
#include <vector>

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

// Starts program, reads the clock value it prints at its first paint, and waits for it.
std::optional<Run> runOnce(const QByteArray &program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};

    pid_t child = 0;
    const double start = monotonicNow();
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ);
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

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    using namespace BenchReport;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString dir = QCoreApplication::applicationDirPath();
    const QByteArray ours =
        QDir(dir).filePath(QStringLiteral("bench_startup_window")).toLocal8Bit();
    const QByteArray bare = QDir(dir).filePath(QStringLiteral("bench_startup_bare")).toLocal8Bit();

    constexpr int Warmup = 3;
    constexpr int Pairs = 41;
    std::vector<double> oursTime, bareTime, ratios, oursPeak, barePeak;
    for (int i = 0; i < Warmup + Pairs; ++i) {
        // Alternating, and each pair in turn starting with the other program.
        const bool oursFirst = i % 2 == 0;
        std::optional<Run> a = runOnce(oursFirst ? ours : bare);
        std::optional<Run> b = runOnce(oursFirst ? bare : ours);
        if (!a || !b) {
            figure(QStringLiteral("startup to first paint, window / bare Qt label"),
                   QStringLiteral("a program failed to start or paint"), QStringLiteral("≤ 1.2×"),
                   false);
            return 0;
        }
        if (i < Warmup)
            continue; // the font and library caches warm up first
        const Run &o = oursFirst ? *a : *b;
        const Run &r = oursFirst ? *b : *a;
        oursTime.push_back(o.nanoseconds);
        bareTime.push_back(r.nanoseconds);
        ratios.push_back(o.nanoseconds / r.nanoseconds);
        oursPeak.push_back(o.peakKib);
        barePeak.push_back(r.peakKib);
    }
    // The verdict goes by the ratio within each pair: the two runs of a pair see the same load.
    const double t = median(oursTime), t0 = median(bareTime), r = median(ratios);
    figure(QStringLiteral("startup to first paint, window / bare Qt label"),
           QStringLiteral("%1 / %2, per pair %3").arg(ms(t), ms(t0), ratio(r)),
           QStringLiteral("≤ 1.20×"), r <= 1.2);
    const double m = median(oursPeak), m0 = median(barePeak);
    figure(QStringLiteral("startup peak memory, window − bare Qt label"),
           QStringLiteral("%1 − %2 = %3").arg(mebibytes(m), mebibytes(m0), mebibytes(m - m0)),
           QStringLiteral("≤ 10 MB"), m - m0 <= 10 * 1024);
    return 0;
}
