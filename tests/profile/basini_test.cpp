#include "failuredata.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"
#include "profile/basINI.h"
#include "profile/inifile.h"
#include "testfiles.h"
#include "testtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace pigmara;

using namespace TestFiles;
using namespace basINI;

namespace
{

// Gives each test its own temporary folder and points strIniFile at x.ini in it; the file does not
// exist until the test writes it.
class BasIniTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        strIniFile = m_dir.filePath(s("x.ini"));
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so a fault or a path left behind cannot reach the
        // next test.
        setWriteFault({});
        strIniFile.clear();
    }

    QTemporaryDir m_dir;
};

// Empty until a caller sets it (each fixture test sets it and clears it again).
TEST(BasIniStart, NamesNoFileUntilACallerSetsIt)
{
    EXPECT_EQ(strIniFile, QString());
    EXPECT_EQ(ReadIni(s("S"), s("k"), s("d")), s("d"));
    EXPECT_THROW(WriteIni(s("S"), s("k"), s("v")), ProfileError);
}

TEST_F(BasIniTest, ReadsShiftJisAndCutsLongValues)
{
    // Bytes 81 9f are one character in code page 932. Of the 1500 letters the first 1024 come
    // back.
    ASSERT_TRUE(
        writeBytes(strIniFile, "[S]\r\nmark=\x81\x9f\r\nlong=" + QByteArray(1500, 'a') + "\r\n"));
    EXPECT_EQ(ReadIni(s("S"), s("mark"), QString()), s("◆"));
    EXPECT_EQ(ReadIni(s("S"), s("long"), QString()), QString(1024, u'a'));
    EXPECT_EQ(ReadIni(s("S"), s("absent"), QString()), QString());
    EXPECT_EQ(ReadIni(s("T"), s("mark"), s("d  ")), s("d"));
}

TEST_F(BasIniTest, MissingOrUnreadableFileGivesTheDefault)
{
    for (const QString &path :
         {strIniFile, m_dir.path(), m_dir.filePath(s("no/x.ini")), QString()}) {
        strIniFile = path;
        EXPECT_EQ(ReadIni(s("S"), s("k"), QString()), QString());
        // Only trailing blanks are cut from a default: the leading ones stay, and the tab ends the
        // cutting.
        EXPECT_EQ(ReadIni(s("S"), s("k"), s("  d \t  ")), s("  d \t"));
    }
}

TEST_F(BasIniTest, WriteKeepsEverythingElse)
{
    const QByteArray before = "; top\r\n[A]\r\nk=1\r\n\r\n[S]\r\nC[TXT]=0\r\n;end\r\n[B]\r\nk=2";
    ASSERT_TRUE(writeBytes(strIniFile, before));
    WriteIni(s("S"), s("C[TXT]"), s("1,0,000000,ffffff,0"));
    // C[RKA] is new, so it goes after the section's last key and before the ;end comment. The
    // file's last line still has no line break afterwards.
    WriteIni(s("S"), s("C[RKA]"), s("0,0,000000,ffffff,0"));
    EXPECT_EQ(readBytes(strIniFile),
              QByteArray("; top\r\n[A]\r\nk=1\r\n\r\n[S]\r\n"
                         "C[TXT]=1,0,000000,ffffff,0\r\n"
                         "C[RKA]=0,0,000000,ffffff,0\r\n;end\r\n[B]\r\nk=2"));
    EXPECT_EQ(ReadIni(s("S"), s("C[RKA]"), QString()), s("0,0,000000,ffffff,0"));
}

TEST_F(BasIniTest, ActsOnWhicheverFileStrIniFileNames)
{
    const QString first = strIniFile;
    const QString second = m_dir.filePath(s("y.ini"));
    WriteIni(s("S"), s("k"), s("1"));
    strIniFile = second;
    WriteIni(s("S"), s("k"), s("2"));
    EXPECT_EQ(ReadIni(s("S"), s("k"), QString()), s("2"));
    strIniFile = first;
    EXPECT_EQ(ReadIni(s("S"), s("k"), QString()), s("1"));
}

TEST_F(BasIniTest, AFailedWriteThrowsAProfileErrorNamingTheFile)
{
    strIniFile = m_dir.filePath(s("no/x.ini"));
    try {
        WriteIni(s("S"), s("k"), s("v"));
        FAIL() << "the write succeeded";
    } catch (const ProfileError &e) {
        EXPECT_EQ(FailureData::of(e), (FailureData{Failure::Step::Write, strIniFile,
                                                   FailureReason::Code::FolderNotFound}));
        // A std::exception too, whose what() names the file in UTF-8.
        const std::exception &plain = e;
        EXPECT_TRUE(QString::fromUtf8(plain.what()).contains(strIniFile)) << plain.what();
    }
}

TEST_F(BasIniTest, BatchIsAllOrNothing)
{
    const QByteArray before = "[S]\r\na=1\r\n";
    ASSERT_TRUE(writeBytes(strIniFile, before));
    // The line break in the second value makes the whole batch fail, so the valid a=2 before it
    // must not reach the file.
    EXPECT_THROW(WriteIniBatch(s("S"), {{s("a"), s("2")}, {s("b"), s("x\ny")}}), ProfileError);
    EXPECT_EQ(readBytes(strIniFile), before);

    // Lets the other steps pass and fails the commit with EIO; the old bytes must remain and no
    // second file may be left in the folder.
    setWriteFault([](WriteStep step) { return step == WriteStep::Commit ? EIO : 0; });
    EXPECT_THROW(WriteIniBatch(s("S"), {{s("a"), s("2")}, {s("b"), s("3")}}), ProfileError);
    EXPECT_EQ(readBytes(strIniFile), before);
    EXPECT_EQ(entries(m_dir.path()), QStringList{s("x.ini")});

    setWriteFault({});
    WriteIniBatch(s("S"), {{s("a"), s("2")}, {s("b"), s("3")}});
    EXPECT_EQ(readBytes(strIniFile), QByteArray("[S]\r\na=2\r\nb=3\r\n"));
}

} // namespace
