// A settings file written on Windows against what another program holds, as the editor may: held
// open without letting it be replaced, it is written in place behind a kept copy and the other
// program's handle reads the new bytes; held without letting it be written, or marked read-only,
// it stays as it was and the write says why; while another program holds the editor's mutex, the
// editor counts as running.

#include "failuredata.h"
#include "testfiles.h"
#include "testtext.h"

#include "editor/runningeditor.h"
#include "platform/inplacewrite.h"
#include "platform/profileerror.h"
#include "profile/inifile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace pigmara;
using TestFiles::readBytes;

namespace
{

// The other program (holder.cpp): started, it holds what it was told to until release().
class Holder
{
public:
    explicit Holder(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(PIGMARA_HOLDER), arguments);
        m_held = m_process.waitForStarted() && m_process.waitForReadyRead(30000) &&
                 m_process.readLine() == "held\n";
    }
    ~Holder() { release(); }
    bool held() const { return m_held; }
    // Lets go; what its own handle of the file then read.
    QByteArray release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return {};
        m_process.closeWriteChannel();
        m_process.waitForFinished(30000);
        return m_process.readAllStandardOutput();
    }

private:
    QProcess m_process;
    bool m_held = false;
};

const QByteArray Old = "[SakuraColor]\r\nC[TXT]=0,0,000000,000000,0\r\n";
const QByteArray New = "[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n";

class WindowsWrites : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(s("sakura.ini"));
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(s("state"))));
        ASSERT_TRUE(TestFiles::writeBytes(m_path, Old));
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", m_oldState); }
    // The write a type's colours make; the failure, if any.
    std::optional<ProfileError> write()
    {
        try {
            IniFile::writeEntries(m_path, s("SakuraColor"),
                                  {{s("C[TXT]"), s("1,0,000000,ffffff,0")}});
        } catch (const ProfileError &e) {
            return e;
        }
        return std::nullopt;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_oldState;
};

TEST_F(WindowsWrites, AFileAnotherProgramHoldsOpenIsWrittenInPlaceOrReportedInUse)
{
    struct Case {
        const char *share;
        QByteArray bytes; // after the write, as both programs read it
        int errorNumber;
    };
    const Case cases[] = {{"rw", New, 0}, {"r", Old, EBUSY}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.share);
        ASSERT_TRUE(TestFiles::writeBytes(m_path, Old));
        Holder holder({s("file"), QString::fromLatin1(c.share), QDir::toNativeSeparators(m_path)});
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(failureDataOf(write()), systemWriteFailure(m_path, c.errorNumber));
        EXPECT_EQ(holder.release(), c.bytes);
        EXPECT_EQ(readBytes(m_path), c.bytes);
        EXPECT_EQ(TestFiles::entries(m_dir.path()), (QStringList{s("sakura.ini"), s("state")}));
        EXPECT_EQ(TestFiles::entries(InPlaceWrite::unfinishedWritesFolder()), QStringList());
    }
}

TEST_F(WindowsWrites, AReadOnlyFileIsNotWritten)
{
    ASSERT_TRUE(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser));
    const std::optional<ProfileError> failure = write();
    ASSERT_TRUE(failure);
    EXPECT_EQ(FailureData::of(*failure),
              (FailureData{Failure::Step::Write, m_path, FailureReason::Code::System, EACCES}));
    EXPECT_EQ(readBytes(m_path), Old);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(EditorsMutex, TheEditorRunsWhileAnotherProgramHoldsItsMutex)
{
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::NotRunning);
    Holder holder({s("mutex")});
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::Running);
    holder.release();
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::NotRunning);
}

} // namespace
