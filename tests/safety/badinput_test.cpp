// Files no user should pick, through the colour-file load, the type listing of sakura.ini and
// the plain profile read: each ends in the program's own message or a harmless result, never
// a crash, and none is read whole when it is far larger than any file of the outside editor.

#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "platform/profileerror.h"
#include "profile/inifile.h"
#include "testfiles.h"
#include "testtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#endif

using namespace pigmara;

using TestFiles::readBytes;
using TestFiles::writeBytes;

namespace
{

// A sound colour file: every item key, and a comment line where damage can go unseen.
QByteArray colourFile(const QByteArray &comment = "; colours")
{
    QByteArray out = comment + "\r\n[SakuraColor]\r\n";
    for (int n = 1; n <= ColorItems::Count; ++n)
        out += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    return out;
}

QByteArray withFirstValue(const QByteArray &value)
{
    QByteArray out = colourFile();
    out.replace("C[TXT]=1,0,000000,ffffff,0", "C[TXT]=" + value);
    return out;
}

QByteArray utf16WithoutMark(const QByteArray &ascii)
{
    QByteArray out;
    for (char c : ascii)
        out.append(c).append('\0');
    return out;
}

QByteArray randomBytes(qsizetype size)
{
    std::mt19937 random(932);
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out)
        c = char(random());
    return out;
}

// A colour file followed by a hole up to 100 MB: a sparse file, quick to make.
bool makeHugeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(colourFile()) > 0 &&
           file.resize(qint64(100) << 20);
}

struct BadFile {
    const char *what;
    std::function<QByteArray()> bytes;
    bool loads;                 // the colour load accepts it
    FailureReason::Code reason; // else why it is refused
    const char *firstTypeName;  // what the type listing gives for Types(0): the editor's own
                                // name without one in the file
    bool listsTypes = true;     // else the type listing refuses it with reason too
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.what;
}

class BadInput : public testing::TestWithParam<BadFile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(s("bad.col"));
        ASSERT_TRUE(writeBytes(m_path, GetParam().bytes()));
    }
    QTemporaryDir m_dir;
    QString m_path;
};

TEST_P(BadInput, EndsInAMessageOrAHarmlessResultAndLeavesTheFileAlone)
{
    const BadFile &c = GetParam();
    const QByteArray before = readBytes(m_path);

    try {
        const ColorTable table = ColorFile::load(m_path);
        EXPECT_TRUE(c.loads) << "the colour load accepted it";
        EXPECT_EQ(table(1).FontColor, s("000000"));
    } catch (const EditorFileError &e) {
        EXPECT_FALSE(c.loads) << e.what();
        EXPECT_EQ(e.command(), Failure::Command::OpenColorFile) << e.what();
        EXPECT_EQ(e.path(), m_path) << e.what();
        EXPECT_EQ(e.code(), c.reason) << e.what();
    }

    try {
        const QStringList names = TypeSettings::typeNames(m_path);
        EXPECT_TRUE(c.listsTypes) << "the type listing accepted it";
        ASSERT_EQ(names.size(), TypeSettings::MostUncounted);
        EXPECT_EQ(names.first(), s(c.firstTypeName));
        for (const QString &name : names)
            EXPECT_LE(name.size(), 1024);
    } catch (const EditorFileError &e) {
        EXPECT_FALSE(c.listsTypes) << e.what();
        EXPECT_EQ(e.command(), Failure::Command::ListTypes) << e.what();
        EXPECT_EQ(e.code(), c.reason) << e.what();
    }

    const QString value = IniFile::readValue(m_path, s("SakuraColor"), s("C[TXT]"), QString());
    EXPECT_LE(value.size(), 1024);
    EXPECT_EQ(readBytes(m_path), before) << "reading changed the file";
}

const QByteArray tenMegabytes(10 << 20, 'x');
constexpr FailureReason::Code None = FailureReason::Code::Unknown;
constexpr FailureReason::Code NoSection = FailureReason::Code::NotColorFile; // no section at all

INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    testing::Values(
        BadFile{"empty", [] { return QByteArray(); }, false, NoSection, "基本"},
        BadFile{"10 MB single line after the items",
                [] { return colourFile() + "; " + tenMegabytes; }, true, None, "基本"},
        BadFile{"10 MB value", [] { return withFirstValue("1,0,000000,ffffff,0" + tenMegabytes); },
                true, None, "基本"},
        BadFile{"10 MB file with no line end at all", [] { return tenMegabytes; }, false,
                NoSection, "基本"},
        BadFile{"NUL bytes between the lines",
                [] { return colourFile(QByteArray("\0\0; \0 \0", 7)) + QByteArray(16, '\0'); },
                true, None, "基本"},
        BadFile{"NUL byte in a colour",
                [] {
                    return withFirstValue(QByteArray("1,0,00\0"
                                                     "000,ffffff,0",
                                                     19));
                },
                true, None, "基本"},
        BadFile{"invalid code page 932 in a comment and a type name",
                [] {
                    return colourFile("; \x81\x20\xFF\x80\xA0\xFD") +
                           "[Types(0)]\r\nszTypeName=\x82\r\n";
                },
                true, None, "\xEF\xBF\xBD"},
        BadFile{"invalid code page 932 in a colour",
                [] { return withFirstValue("1,0,\x82,ffffff,0"); }, true, None, "基本"},
        BadFile{"lone code page 932 lead byte ending a value",
                [] { return withFirstValue("1,0,000000,ffffff,0\x82"); }, true, None, "基本"},
        BadFile{"UTF-16 without its byte-order mark",
                [] { return utf16WithoutMark(colourFile() + "[Types(0)]\r\nszTypeName=x\r\n"); },
                false, FailureReason::Code::Utf16WithoutMark, "基本", false},
        BadFile{"random binary", [] { return randomBytes(1 << 16); }, false, NoSection, "基本"}));

// The editor holds a type's name in 64 UTF-16 units, its end included, and ignores a longer
// one (its 2.4.3): the type keeps the name it has without one.
TEST(BadInput, ATypeNameLongerThanTheEditorHoldsGivesTheTypesOwnName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(s("sakura.ini"));
    const struct {
        int characters;
        bool kept;
    } cases[] = {{63, true}, {64, false}, {5 << 20, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.characters);
        // "あ" is two bytes in code page 932.
        QByteArray line;
        for (int i = 0; i < c.characters; ++i)
            line += "\x82\xA0";
        ASSERT_TRUE(writeBytes(path, "[Types(0)]\r\nszTypeName=" + line));
        const QStringList names = TypeSettings::typeNames(path);
        ASSERT_EQ(names.size(), TypeSettings::MostUncounted);
        EXPECT_EQ(names.first(), c.kept ? QString(c.characters, QChar(u'あ')) : s("基本"));
    }
}

// Far larger than anything the outside editor writes: refused before it is read, by every
// command, with the file and the limit in the message; the file stays as it was.
TEST(BadInput, AHugeFileIsRefusedByEveryCommandNamingTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(s("huge.col"));
    ASSERT_TRUE(makeHugeFile(path));
    using Command = Failure::Command;
    auto expectRefusal = [&](const std::function<void()> &command, Command inCommand) {
        try {
            command();
            ADD_FAILURE() << "accepted a 100 MB file: " << int(inCommand);
        } catch (const Failure &e) {
            EXPECT_EQ(e.command(), inCommand) << e.what();
            EXPECT_EQ(e.path(), path) << e.what();
            EXPECT_EQ(e.code(), FailureReason::Code::TooLarge) << e.what();
            EXPECT_EQ(e.reason().limit, qint64(64) << 20) << e.what();
        }
    };
    ColorTable table;
    table(1).FontColor = s("123456");
    expectRefusal([&] { ColorFile::load(path); }, Command::OpenColorFile);
    expectRefusal([&] { TypeSettings::typeNames(path); }, Command::ListTypes);
    expectRefusal([&] { ColorFile::overwrite(path, table); }, Command::OverwriteColorFile);
    expectRefusal([&] { TypeSettings::writeType(path, 3, table); }, Command::WriteSettings);
    expectRefusal([&] { IniFile::read(path); }, Command::None);

    EXPECT_EQ(IniFile::readValue(path, s("SakuraColor"), s("C[TXT]"), QString()), QString());
    EXPECT_THROW(IniFile::writeEntries(path, s("SakuraColor"), {{s("C[TXT]"), s("1,0,0,0,0")}}),
                 ProfileError);

    EXPECT_EQ(QFileInfo(path).size(), qint64(100) << 20);
    EXPECT_EQ(readBytes(path).left(colourFile().size()), colourFile());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{s("huge.col")});
}

// A device that never ends and a named pipe that waits for a writer are refused unread: on
// Windows its null device and a pipe this test serves (which answers no read either).
TEST(BadInput, ADeviceOrANamedPipeIsRefusedWithoutWaiting)
{
#ifdef _WIN32
    const QString pipe = s("//./pipe/pigmara-badinput-%1").arg(::GetCurrentProcessId());
    const HANDLE server =
        ::CreateNamedPipeW(QDir::toNativeSeparators(pipe).toStdWString().c_str(),
                           PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 4, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE) << ::GetLastError();
    const std::unique_ptr<void, decltype(&::CloseHandle)> closed(server, &::CloseHandle);
    const QStringList paths = {s("NUL"), pipe};
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(s("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QStringList paths = {s("/dev/zero"), pipe};
#endif
    for (const QString &path : paths) {
        try {
            IniFile::read(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const ProfileError &e) {
            EXPECT_EQ(e.path(), path) << e.what();
            EXPECT_EQ(e.code(), FailureReason::Code::NotRegularFile) << e.what();
        }
        EXPECT_EQ(IniFile::readValue(path, s("Types(0)"), s("szTypeName"), QString()), QString());
        EXPECT_THROW(TypeSettings::typeNames(path), EditorFileError);
    }
}

} // namespace
