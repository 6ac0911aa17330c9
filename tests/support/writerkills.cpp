#include "writerkills.h"

#include "filebytes.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pigmara
{

namespace WriterKills
{

namespace
{

constexpr int SaysWithinMs = 30000; // even with every core busy

// Every other name in the folder is a temporary file of ours that a kill left.
int leftovers(const Plan &plan)
{
    int count = 0;
    for (const QString &name :
         QDir(QFileInfo(plan.path).path()).entryList(QDir::Files | QDir::Hidden)) {
        if (plan.ours.contains(name))
            continue;
        ++count;
        EXPECT_TRUE(name.startsWith(QStringLiteral(".pigmara-"))) << name.toStdString();
    }
    return count;
}

} // namespace

Tally run(const Writer &writer, const Plan &plan)
{
    std::mt19937 random(plan.seed);
    Tally tally;
    for (; tally.kills < plan.kills; ++tally.kills) {
        QProcess process;
        process.setProcessEnvironment(writer.environment);
        if (writer.prepare)
            writer.prepare(process);
        // Wine now and then fails to make a process when the machine is busy: a start that
        // fails is tried again, as it is no part of what is tested.
        bool started = false;
        for (int attempt = 0; attempt < 3 && !started; ++attempt) {
            process.start(writer.program, writer.arguments);
            started = process.waitForStarted();
        }
        if (!started) {
            ADD_FAILURE() << "the writer did not start: " << process.errorString().toStdString();
            return tally;
        }
        // One whole write first, so that the kill falls somewhere in the steady loop.
        if (!process.waitForReadyRead(SaysWithinMs)) {
            ADD_FAILURE() << "the writer wrote nothing";
            return tally;
        }
        QByteArray said = process.readAllStandardOutput();
        if (plan.inPlace && tally.kills % 2 == 1) {
            // The overwrite itself is over in a few ms: within 3 ms of the writer saying it
            // starts one.
            auto nextInPlace = [&] {
                const qsizetype whole = said.indexOf('w');
                return whole >= 0 && said.indexOf('p', whole) >= 0;
            };
            while (!nextInPlace() && process.waitForReadyRead(SaysWithinMs))
                said += process.readAllStandardOutput();
            if (!nextInPlace()) {
                ADD_FAILURE() << "the writer never wrote in place";
                return tally;
            }
            QThread::usleep(random() % 3000);
        } else {
            QThread::usleep(random() % (unsigned(plan.longestWaitMs) * 1000));
        }
        process.kill(); // SIGKILL; TerminateProcess on Windows
        process.waitForFinished();
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";
        said += process.readAllStandardOutput();
        tally.wholeWrites += said.count('w');

        const std::optional<QByteArray> found = FileBytes::read(plan.path);
        if (!found)
            ++tally.missing;
        else if (*found != plan.first && *found != plan.second)
            ++tally.halfWritten;
        plan.putBack();
        const QByteArray now = TestFiles::readBytes(plan.path);
        if (now != plan.first && now != plan.second)
            ++tally.torn;
        tally.mostLeftovers = std::max(tally.mostLeftovers, leftovers(plan));
    }
    return tally;
}

} // namespace WriterKills

} // namespace pigmara
