// A writer killed at any moment leaves the file whole, in both builds: the old content or the new
// one when it replaces the file (on Windows, killed inside ReplaceFileW, which is not one step,
// no file for a moment and the old one beside it); written in place (the file has another hard
// link), half-written at worst. Either is put back by the next read or write.

#include "crashbytes.h"
#include "testfiles.h"
#include "writerkills.h"

#include "platform/atomicreplace.h"
#include "platform/inplacewrite.h"
#include "platform/profileerror.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace pigmara;

namespace
{

class ReplaceKill : public testing::TestWithParam<bool>
{
};

TEST_P(ReplaceKill, AWriterKilledAtRandomLeavesTheOldOrTheNewFile)
{
    const bool inPlace = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("files"));
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(state));
    WriterKills::Plan plan;
    plan.path = folder + QStringLiteral("/sakura.ini");
    plan.first = CrashBytes::content(false);
    plan.second = CrashBytes::content(true);
    plan.inPlace = inPlace;
    plan.ours = {QStringLiteral("sakura.ini")};
    plan.putBack = [&] {
        try {
            putBackStoppedWrite(plan.path); // what the next read does first
        } catch (const ProfileError &e) {
            ADD_FAILURE() << "not put back: " << e.what();
        }
    };
    ASSERT_TRUE(TestFiles::writeBytes(plan.path, plan.first));
    const QString link = folder + QStringLiteral("/link.ini");
    if (inPlace) {
        ASSERT_TRUE(TestFiles::hardLink(plan.path, link));
        plan.ours.append(QStringLiteral("link.ini"));
    }
    // The copies of a write in place, here and in the writer: in the test's own folder.
    WriterKills::Writer writer;
    writer.program = QStringLiteral(PIGMARA_REPLACE_WRITER);
    writer.arguments = {plan.path};
    writer.environment = QProcessEnvironment::systemEnvironment();
    writer.environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QString copies = InPlaceWrite::unfinishedWritesFolder();

    const WriterKills::Tally tally = WriterKills::run(writer, plan);
    qputenv("XDG_STATE_HOME", oldState);
    ASSERT_FALSE(HasFatalFailure());
    if (inPlace) {
        EXPECT_EQ(TestFiles::readBytes(link), TestFiles::readBytes(plan.path));
    } else {
        EXPECT_EQ(tally.halfWritten, 0);
#ifndef _WIN32
        EXPECT_EQ(tally.missing, 0); // exchanged with the old file in one step
#endif
    }
    EXPECT_EQ(tally.torn, 0);
    EXPECT_LE(tally.mostLeftovers, 2);
    EXPECT_EQ(QDir(copies).entryList(QDir::Files), QStringList());
    std::cout << (inPlace ? "in place" : "replaced") << ": " << tally.kills << " kills, "
              << tally.wholeWrites << " whole writes, " << tally.halfWritten
              << " half-written and " << tally.missing << " missing (put back), " << tally.torn
              << " torn, at most " << tally.mostLeftovers << " leftover files\n";
}

INSTANTIATE_TEST_SUITE_P(WritePaths, ReplaceKill, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("InPlace") : std::string("Replaced");
                         });

} // namespace
