// Theme import: "pigmara --import THEME OUT.col" as the user runs it, against a QtCore-only
// program that does no more than parse the same file (the floor), for a VS Code theme, a
// .tmTheme and a base16 scheme of realistic size; and, for information, the same conversion in
// a program that links QtCore alone (what the command line costs without the window's
// libraries). The three run in turn, one of each per round (each round starting with the next
// one), so that the runs compared see the same load on a shared machine: a time is the median of
// its runs, a ratio the median of the ratios within each round.
// Then the worst themes the import accepts (the most bytes of the smallest rules, the longest
// chain of includes at the most bytes): the time and peak memory of the whole import.
#include "benchreport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace pigmara;

extern char **environ;

namespace
{

constexpr int Runs = 21;

double monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double peakKib = 0; // of the last run

// The wall time of one run of the program with its arguments; -1 when it fails.
double runOnce(const QList<QByteArray> &arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const QByteArray &a : arguments)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const double start = monotonicNow();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    peakKib = double(usage.ru_maxrss);
    return monotonicNow() - start;
}

// The times of the commands run in turn, Runs rounds of one run each, and the ratio of each
// command's time to the first one's within each round; the colour files written are removed
// before each run. Empty when a run fails.
struct Rounds {
    std::vector<std::vector<double>> times;  // per command
    std::vector<std::vector<double>> ratios; // per command, to the first in the same round
};

std::optional<Rounds> runInTurn(const std::vector<QList<QByteArray>> &commands,
                                const QStringList &outs)
{
    Rounds rounds;
    rounds.times.resize(commands.size());
    rounds.ratios.resize(commands.size());
    for (int i = 0; i < Runs; ++i) {
        std::vector<double> round(commands.size());
        for (size_t k = 0; k < commands.size(); ++k) {
            const size_t c = (size_t(i) + k) % commands.size();
            for (const QString &out : outs)
                QFile::remove(out);
            round[c] = runOnce(commands[c]);
            if (round[c] < 0)
                return std::nullopt;
        }
        for (size_t c = 0; c < commands.size(); ++c) {
            rounds.times[c].push_back(round[c]);
            rounds.ratios[c].push_back(round[c] / round[0]);
        }
    }
    return rounds;
}

QByteArray hex(int n)
{
    return QByteArray::number(0x102030 + n * 0x010203 % 0xefefef, 16).rightJustified(6, '0');
}

// A VS Code theme of some 50 KB, as published ones are: editor colours and 400 token rules.
QByteArray vsCodeTheme()
{
    QByteArray text = "{\n  \"name\": \"Bench\",\n  \"type\": \"dark\",\n  \"colors\": {\n";
    for (int i = 0; i < 200; ++i)
        text += "    \"bench.key" + QByteArray::number(i) + "\": \"#" + hex(i) + "\",\n";
    text += "    \"editor.background\": \"#1a1b26\", \"editor.foreground\": \"#a9b1d6\"\n  },\n"
            "  \"tokenColors\": [\n";
    for (int i = 0; i < 400; ++i)
        text += "    {\"name\": \"rule " + QByteArray::number(i) + "\", \"scope\": [\"meta.part" +
                QByteArray::number(i) + ".x\", \"source.lang" + QByteArray::number(i % 7) +
                " keyword.k" + QByteArray::number(i) + "\"], \"settings\": {\"foreground\": \"#" +
                hex(i) + "\", \"fontStyle\": \"italic\"}},\n";
    text += "    {\"scope\": \"comment\", \"settings\": {\"foreground\": \"#51597d\"}}\n  ]\n}\n";
    return text;
}

// A .tmTheme of some 40 KB: the editor colours and 300 scoped entries.
QByteArray tmTheme()
{
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>name</key><string>Bench</string>\n<key>settings</key>\n<array>\n"
        "<dict><key>settings</key><dict>"
        "<key>background</key><string>#272822</string>"
        "<key>foreground</key><string>#f8f8f2</string>"
        "<key>caret</key><string>#f8f8f0</string></dict></dict>\n";
    for (int i = 0; i < 300; ++i)
        text += "<dict>\n  <key>name</key><string>Rule " + QByteArray::number(i) +
                "</string>\n  <key>scope</key><string>meta.part" + QByteArray::number(i) +
                ", keyword.k" + QByteArray::number(i) +
                " - keyword.k.x</string>\n  <key>settings</key>\n  <dict>\n"
                "    <key>foreground</key><string>#" +
                hex(i) +
                "</string>\n    <key>fontStyle</key><string>bold</string>\n  </dict>\n"
                "</dict>\n";
    text += "</array>\n</dict>\n</plist>\n";
    return text;
}

QByteArray base16()
{
    QByteArray text = "scheme: \"Bench\"\nauthor: \"Bench\"\n";
    for (int n = 0; n < 16; ++n)
        text += "base0" + QByteArray::number(n, 16).toUpper() + ": \"" + hex(n * 9) + "\"\n";
    return text;
}

// A folder in memory (tmpfs) where the system has one, else the temporary folder.
QString memoryFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable()
               ? shm.filePath() + QStringLiteral("/pigmara-bench-XXXXXX")
               : QString();
}

} // namespace

int main()
{
    QTemporaryDir dir;
    // The colour file is written into memory: the import flushes it to the disk before it ends
    // (a file and its folder synced), which on a disk shared with other work waits for that
    // work's writes, and is no part of what the program computes. The same import written to
    // the disk is shown beside it.
    const QString memoryTemplate = memoryFolder();
    QTemporaryDir memory(memoryTemplate.isEmpty() ? QDir::tempPath() + QStringLiteral("/XXXXXX")
                                                  : memoryTemplate);
    const QString out = memory.filePath(QStringLiteral("out.col"));
    const QString onDisk = dir.filePath(QStringLiteral("out.col"));
    const struct {
        const char *name;
        const char *file;
        QByteArray text;
    } themes[] = {
        {"vscode", "theme.json", vsCodeTheme()},
        {"tmtheme", "theme.tmTheme", tmTheme()},
        {"base16", "scheme.yaml", base16()},
    };
    for (const auto &t : themes) {
        const QString file = dir.filePath(QLatin1String(t.file));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(t.text) != t.text.size())
            return 1;
        f.close();
        const QByteArray theme = QFile::encodeName(file), target = QFile::encodeName(out);
        const std::optional<Rounds> rounds =
            runInTurn({{PIGMARA_THEME_PARSE, theme},
                       {PIGMARA_PROGRAM, "--import", theme, target},
                       {PIGMARA_THEME_CORE_IMPORT, theme, target},
                       {PIGMARA_PROGRAM, "--import", theme, QFile::encodeName(onDisk)}},
                      {out, onDisk});
        if (!rounds) {
            std::fprintf(stderr, "a run of the %s import failed\n", t.name);
            return 1;
        }
        using BenchReport::median;
        const double program = median(rounds->ratios[1]), core = median(rounds->ratios[2]);
        const QString prefix = QStringLiteral("theme_import_%1_").arg(QLatin1String(t.name));
        BenchReport::info(prefix + QStringLiteral("parse_floor"),
                          BenchReport::ms(median(rounds->times[0])));
        BenchReport::info(prefix + QStringLiteral("pigmara"),
                          BenchReport::ms(median(rounds->times[1])));
        BenchReport::figure(prefix + QStringLiteral("pigmara_vs_floor"),
                            BenchReport::ratio(program), QStringLiteral("3.00×"), program <= 3);
        BenchReport::info(prefix + QStringLiteral("qtcore_only_import_vs_floor"),
                          BenchReport::ratio(core));
        BenchReport::info(
            prefix + QStringLiteral("pigmara_written_to_disk_vs_floor"),
            QStringLiteral("%1 (%2)").arg(BenchReport::ratio(median(rounds->ratios[3])),
                                          BenchReport::ms(median(rounds->times[3]))));
    }
    // The worst accepted: just under 1 MB of the smallest rules; 16 files of 64 KB each.
    const qint64 limit = qint64(1) << 20;
    const QByteArray rule = R"({"scope":"a b.c, d","settings":{"foreground":"#123"}},)";
    QByteArray rules = "{\"colors\":{\"editor.background\":\"#000\"},\"tokenColors\":[";
    while (rules.size() + rule.size() + 4 < limit - 64)
        rules += rule;
    rules += "{}]}";
    const QString many = dir.filePath(QStringLiteral("many.json"));
    QFile manyFile(many);
    if (!manyFile.open(QIODevice::WriteOnly) || manyFile.write(rules) != rules.size())
        return 1;
    manyFile.close();
    for (int i = 1; i <= 16; ++i) {
        QByteArray text = i < 16 ? "{\"include\": \"chain" + QByteArray::number(i + 1) +
                                       ".json\", \"tokenColors\": ["
                                 : "{\"colors\": {\"editor.background\": \"#000\"}, "
                                   "\"tokenColors\": [";
        while (text.size() + rule.size() + 4 < limit / 16 - 64)
            text += rule;
        text += "{}]}";
        QFile chain(dir.filePath(QStringLiteral("chain%1.json").arg(i)));
        if (!chain.open(QIODevice::WriteOnly) || chain.write(text) != text.size())
            return 1;
    }
    const struct {
        const char *name;
        QString file;
    } worst[] = {
        {"rules", many},
        {"chain", dir.filePath(QStringLiteral("chain1.json"))},
    };
    for (const auto &w : worst) {
        QFile::remove(out);
        const double t = runOnce(
            {PIGMARA_PROGRAM, "--import", QFile::encodeName(w.file), QFile::encodeName(out)});
        if (t < 0) {
            std::fprintf(stderr, "the worst import (%s) failed\n", w.name);
            return 1;
        }
        const QString prefix = QStringLiteral("theme_import_worst_%1_").arg(QLatin1String(w.name));
        BenchReport::figure(prefix + QStringLiteral("time"), BenchReport::ms(t),
                            QStringLiteral("1000 ms"), t < 1e9);
        BenchReport::figure(prefix + QStringLiteral("peak"), BenchReport::mebibytes(peakKib),
                            QStringLiteral("50 MiB"), peakKib < 50 * 1024);
    }
    return 0;
}
