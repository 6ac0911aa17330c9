// Replacing a file through the platform's own call, the same tests in the Linux and the Windows
// build: what the edit is given, a change another program makes during the write, a file put in
// its place just before the swap, and the files a replace cannot keep whole (written in place).

#include "failuredata.h"
#include "platform/atomicreplace.h"
#include "platform/inplacewrite.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"
#include "testfiles.h"
#include "testtext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace pigmara;

using namespace TestFiles;

namespace
{

class Replacing : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(s("x.col"));
        // Where a write in place keeps its copy on Linux: inside the test's own folder.
        ASSERT_TRUE(QDir().mkdir(m_dir.filePath(s("state"))));
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(s("state"))));
    }
    void TearDown() override
    {
        setWriteFault({});
        qputenv("XDG_STATE_HOME", m_oldState);
    }
    // Appends line to whatever the file holds, and what it was given; the failure, if any.
    std::optional<ProfileError> append(const QByteArray &line, QList<QByteArray> *given = nullptr)
    {
        try {
            replaceFile(m_path, [&](const QByteArray *old) {
                if (given)
                    given->append(old ? *old : QByteArray("(none)"));
                return (old ? *old : QByteArray()) + line;
            });
        } catch (const ProfileError &e) {
            return e;
        }
        return std::nullopt;
    }
    QStringList left() const
    {
        QStringList names = entries(m_dir.path());
        names.removeAll(s("state"));
        return names;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_oldState;
};

TEST_F(Replacing, TheEditGetsTheFileAsItIsAndNothingIsLeftBeside)
{
    QList<QByteArray> given;
    EXPECT_FALSE(append("a\r\n", &given));
    EXPECT_FALSE(append("b\r\n", &given));
    EXPECT_EQ(given, (QList<QByteArray>{"(none)", "a\r\n"}));
    EXPECT_EQ(readBytes(m_path), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(left(), QStringList{s("x.col")});

    const std::optional<ProfileError> noFolder = [&]() -> std::optional<ProfileError> {
        try {
            replaceFile(m_dir.filePath(s("none/x.col")),
                        [](const QByteArray *) { return QByteArray("x"); });
        } catch (const ProfileError &e) {
            return e;
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(noFolder->reason().code, FailureReason::Code::FolderNotFound);
}

// Another program changes the file after it was read (it appends a line), or puts another file
// in its place just before the swap: the edit is made again on what is there, so both changes
// are in the file; a program that never stops changing it makes the write fail, saying so. On
// Windows the file cannot be replaced while the write holds it open: the other program's
// replace is refused there, and so not lost.
TEST_F(Replacing, AnotherProgramsChangeIsKept)
{
    struct Case {
        const char *what;
        WriteStep step;
        bool replaceWhole;
    };
    const Case cases[] = {
        {"appended after the read", WriteStep::Commit, false},
        {"replaced just before the swap", WriteStep::Exchange, true},
    };
#ifdef _WIN32
    constexpr bool heldOpen = true;
#else
    constexpr bool heldOpen = false;
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = c.replaceWhole && heldOpen;
        ASSERT_TRUE(writeBytes(m_path, "old\r\n"));
        int changes = 1;
        setWriteFault([&](WriteStep step) {
            if (step != c.step || changes-- <= 0)
                return 0;
            const QByteArray theirs = readBytes(m_path) + "theirs\r\n";
            if (!c.replaceWhole) {
                EXPECT_TRUE(writeBytes(m_path, theirs));
            } else {
                const QString other = m_dir.filePath(s("other"));
                EXPECT_TRUE(writeBytes(other, theirs));
                std::error_code error;
                std::filesystem::rename(other.toStdWString(), m_path.toStdWString(), error);
                EXPECT_EQ(bool(error), refused) << error.message();
                QFile::remove(other);
            }
            return 0;
        });
        EXPECT_FALSE(append("ours\r\n"));
        EXPECT_EQ(readBytes(m_path),
                  QByteArray(refused ? "old\r\nours\r\n" : "old\r\ntheirs\r\nours\r\n"));
        EXPECT_EQ(left(), QStringList{s("x.col")});
        if (refused)
            continue;

        changes = 1000;
        const std::optional<ProfileError> failure = append("ours\r\n");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason().code, FailureReason::Code::ChangedTooOften);
        EXPECT_FALSE(readBytes(m_path).endsWith("ours\r\n"));
        setWriteFault({});
        EXPECT_EQ(left(), QStringList{s("x.col")});
    }
}

// A file with another hard link stays one file with it: written in place behind a kept copy,
// which is gone once the write is done; a write in place that fails is reported, with the old
// bytes back and no copy left.
TEST_F(Replacing, AFileWithAnotherHardLinkStaysOneFile)
{
    ASSERT_TRUE(writeBytes(m_path, "old\r\n"));
    const QString link = m_dir.filePath(s("link.col"));
    std::error_code error;
    std::filesystem::create_hard_link(m_path.toStdWString(), link.toStdWString(), error);
    ASSERT_FALSE(error) << error.message();
    const std::optional<ProfileError> failure = append("new\r\n");
    EXPECT_FALSE(failure) << describedAs(*failure).toStdString();
    EXPECT_EQ(readBytes(m_path), QByteArray("old\r\nnew\r\n"));
    EXPECT_EQ(readBytes(link), readBytes(m_path));
    EXPECT_EQ(left(), (QStringList{s("link.col"), s("x.col")}));
    const QString copies = InPlaceWrite::unfinishedWritesFolder();
    ASSERT_FALSE(copies.isEmpty());
    EXPECT_EQ(entries(copies), QStringList());

    setWriteFault([](WriteStep step) { return step == WriteStep::WriteInPlace ? ENOSPC : 0; });
    const std::optional<ProfileError> stopped = append("more\r\n");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(FailureData::of(*stopped),
              (FailureData{Failure::Step::Write, m_path, FailureReason::Code::System, ENOSPC}));
    EXPECT_EQ(readBytes(m_path), QByteArray("old\r\nnew\r\n"));
    EXPECT_EQ(entries(copies), QStringList());
}

#ifdef _WIN32
// Another program holds the file open, as the editor may: without letting it be deleted (so it
// cannot be replaced), the file is written in place and the program's handle still reads it;
// without even letting it be written, the write fails as a file in use and nothing changes.
TEST_F(Replacing, AFileHeldOpenByAnotherProgramIsWrittenInPlaceOrReportedInUse)
{
    struct Case {
        const char *what;
        DWORD share;
        const char *expected;
        int errorNumber;
    };
    const Case cases[] = {
        {"shared for reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, "old\r\nnew\r\n",
         0},
        {"shared for reading only", FILE_SHARE_READ, "old\r\n", EBUSY},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(m_path, "old\r\n"));
        const HANDLE held = ::CreateFileW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(m_path).utf16()),
            GENERIC_READ, c.share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(failureDataOf(append("new\r\n")), systemWriteFailure(m_path, c.errorNumber));
        char bytes[64];
        DWORD n = 0;
        EXPECT_TRUE(::ReadFile(held, bytes, sizeof bytes, &n, nullptr));
        EXPECT_EQ(QByteArray(bytes, int(n)), QByteArray(c.expected));
        ::CloseHandle(held);
        EXPECT_EQ(readBytes(m_path), QByteArray(c.expected));
        EXPECT_EQ(left(), QStringList{s("x.col")});
        EXPECT_EQ(entries(InPlaceWrite::unfinishedWritesFolder()), QStringList());
    }
}

// A file marked read-only stays so and is not written, though its folder would let it be
// replaced (on Linux this is held by the file's permission bits, tested with the profile files).
TEST_F(Replacing, AReadOnlyFileIsNotWritten)
{
    ASSERT_TRUE(writeBytes(m_path, "old\r\n"));
    ASSERT_TRUE(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser));
    const std::optional<ProfileError> failure = append("new\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(FailureData::of(*failure),
              (FailureData{Failure::Step::Write, m_path, FailureReason::Code::System, EACCES}));
    EXPECT_EQ(readBytes(m_path), QByteArray("old\r\n"));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}
#endif

} // namespace
