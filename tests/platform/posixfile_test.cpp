#include "platform/posixfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pigmara;

namespace
{

// The unchanged check before a replace: the file must hold exactly the bytes read before, and
// a difference anywhere (first byte, a piece's edge, the last byte, one byte more or less)
// counts.
TEST(PosixFileHolds, OnlyTheVeryBytesCount)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ini"));
    QByteArray large(200 * 1024, 'x');
    for (qsizetype i = 0; i < large.size(); i += 97)
        large[i] = char('a' + i % 26);
    auto changedAt = [&](qsizetype at) {
        QByteArray bytes = large;
        bytes[at] = '!';
        return bytes;
    };
    struct Case {
        QByteArray onDisk;
        QByteArray expected;
        bool holds;
    };
    const Case cases[] = {
        {QByteArray(), QByteArray(), true},
        {"k=v\r\n", "k=v\r\n", true},
        {large, large, true},
        {large + 'y', large, false},
        {large.chopped(1), large, false},
        {changedAt(0), large, false},
        {changedAt(65535), large, false},
        {changedAt(65536), large, false},
        {changedAt(large.size() - 1), large, false},
        {"k=v\r\n", QByteArray(), false},
        {QByteArray(), "k", false},
    };
    for (const Case &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.onDisk), c.onDisk.size());
        file.close();
        const PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY);
        ASSERT_TRUE(fd.isOpen());
        EXPECT_EQ(PosixFile::holds(fd.get(), c.expected), std::optional<bool>(c.holds))
            << c.onDisk.size() << " / " << c.expected.size();
    }
}

// One file is one file by whatever name reaches it, and two files are two (on Windows the C
// runtime gives every file the inode 0, so identity must come from the file index).
TEST(PosixFileIdentity, AFileIsItselfByEveryNameAndNoOtherFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.col"));
    const QString b = dir.filePath(QStringLiteral("b.col"));
    const QString link = dir.filePath(QStringLiteral("link.col"));
    for (const QString &path : {a, b}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::error_code error;
    std::filesystem::create_hard_link(a.toStdWString(), link.toStdWString(), error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_TRUE(PosixFile::sameFile(a, a));
    EXPECT_TRUE(PosixFile::sameFile(a, link));
    EXPECT_FALSE(PosixFile::sameFile(a, b));
    EXPECT_FALSE(PosixFile::sameFile(a, dir.filePath(QStringLiteral("none.col"))));
    EXPECT_TRUE(PosixFile::exists(link));
    EXPECT_FALSE(PosixFile::exists(dir.filePath(QStringLiteral("none.col"))));
}

// A call that fails says why with the error number the messages are worded from, and a write
// and a read at an offset reach those bytes only.
TEST(PosixFileCalls, FailuresKeepTheirReasonAndOffsetsHold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f.ini"));
    struct Refused {
        QString path;
        int flags;
        int errorNumber;
    };
    {
        const PosixFile::Descriptor fd = PosixFile::open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_TRUE(fd.isOpen());
        ASSERT_TRUE(PosixFile::writeAll(fd.get(), "0123456789"));
        ASSERT_TRUE(PosixFile::writeAll(fd.get(), "ab", 4));
        EXPECT_TRUE(PosixFile::sync(fd.get()));
    }
    const Refused cases[] = {
        {dir.filePath(QStringLiteral("none.ini")), O_RDONLY, ENOENT},
        {dir.filePath(QStringLiteral("none/f.ini")), O_WRONLY | O_CREAT, ENOENT},
        {path, O_WRONLY | O_CREAT | O_EXCL, EEXIST},
    };
    for (const Refused &c : cases) {
        errno = 0;
        const PosixFile::Descriptor fd = PosixFile::open(c.path, c.flags, 0644);
        EXPECT_FALSE(fd.isOpen()) << c.path.toStdString();
        EXPECT_EQ(errno, c.errorNumber) << c.path.toStdString();
    }
    const PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY);
    ASSERT_TRUE(fd.isOpen());
    EXPECT_EQ(PosixFile::readAll(fd.get(), 1 << 20), std::optional<QByteArray>("0123ab6789"));
    // Never more than the limit and one byte, which tells that the file is larger.
    EXPECT_EQ(PosixFile::readAll(fd.get(), 4), std::optional<QByteArray>("0123a"));
}

// A name is seen for what it is without being opened, on both systems alike.
TEST(PosixFileLook, ANameIsSeenForWhatItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("f.ini"));
    {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        ASSERT_EQ(made.write("k=v\r\n"), 5);
    }
    using Kind = PosixFile::Look::Kind;
    struct Case {
        QString path;
        Kind kind;
        qint64 size;
        int errorNumber;
    };
    const Case cases[] = {
        {file, Kind::Regular, 5, 0},
        {dir.path(), Kind::Folder, -1, 0},
        {dir.filePath(QStringLiteral("none.ini")), Kind::Missing, -1, ENOENT},
        {dir.filePath(QStringLiteral("none/f.ini")), Kind::Missing, -1, ENOENT},
    };
    for (const Case &c : cases) {
        const PosixFile::Look look = PosixFile::look(c.path);
        EXPECT_EQ(look.kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(look.size, c.size) << c.path.toStdString();
        EXPECT_EQ(look.errorNumber, c.errorNumber) << c.path.toStdString();
    }
#ifdef _WIN32
    // The devices every folder has, whatever their extension, and the device namespace; a name
    // that only starts like one is a file's.
    for (const char *device : {"NUL", "nul.ini", "COM1.col", "CON", "aux .txt", "LPT9",
                               "//./pipe/pigmara", "\\\\.\\pipe\\pigmara"}) {
        const QString name = QString::fromLatin1(device);
        const QString path =
            name.startsWith(u'/') || name.startsWith(u'\\') ? name : dir.filePath(name);
        EXPECT_EQ(PosixFile::look(path).kind, Kind::Other) << device;
    }
    for (const char *file : {"NULL.ini", "COM0.col", "CONFIG.ini", "xnul"})
        EXPECT_EQ(PosixFile::look(dir.filePath(QString::fromLatin1(file))).kind, Kind::Missing)
            << file;
#else
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(PosixFile::look(pipe).kind, Kind::Other);
#endif
}

} // namespace

// A name keeps the bytes the file system has for it, whatever they are.
TEST(PosixFileNames, EveryByteStringComesBackAsItWas)
{
    const QByteArray names[] = {
        "plain.col",
        "\xe8\x89\xb2\xe8\xa8\xad\xe5\xae\x9a.col", // 色設定 in UTF-8
        "\x90\x46\x90\xdd\x92\xe8.col",             // 色設定 in code page 932
        "a\x80z",                                   // a lone continuation byte
        "\xe8\x89",                                 // a sequence cut short
        "\xed\xa0\x80",                             // a surrogate written as UTF-8
        "\xc0\xaf",                                 // an overlong '/'
        "\xf4\x90\x80\x80",                         // past U+10FFFF
        "\xf0\x9f\x8e\xa8\xff",                     // a character beyond the BMP, then FF
    };
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const QString decoded = PosixFile::decodeName(name);
        EXPECT_EQ(PosixFile::encodeName(decoded), name);
        if (name.isValidUtf8())
            EXPECT_EQ(decoded, QString::fromUtf8(name));
        else
            EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter));
    }
    // A real U+FFFD in a name is a name like any other.
    EXPECT_EQ(PosixFile::encodeName(QStringLiteral("\uFFFD.col")), QByteArray("\xef\xbf\xbd.col"));
}

// What a dialog or the command line gives for such a name (U+FFFD for each byte it could not
// read) is taken back to the name itself when exactly one name in its folder reads so.
TEST(PosixFileNames, TheNameOnDiskIsFoundForWhatADialogShows)
{
#ifdef _WIN32
    GTEST_SKIP() << "names are UTF-16 on Windows: what a dialog shows is the name itself";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    auto make = [&](const QByteArray &name) {
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    };
    const QByteArray sjis = "\x90\x46\x90\xdd\x92\xe8.col";
    make(sjis);
    ASSERT_EQ(::mkdir((folder + "\x83\x65").constData(), 0755), 0);
    make("\x83\x65/\x83\x4c.col");
    const QString shown = dir.path() + u'/' + QString::fromUtf8(sjis);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(PosixFile::encodeName(PosixFile::nameOnDisk(shown)), folder + sjis);
    EXPECT_EQ(PosixFile::encodeName(PosixFile::nameOnDisk(
                  dir.path() + u'/' + QString::fromUtf8("\x83\x65/\x83\x4c.col"))),
              folder + "\x83\x65/\x83\x4c.col");
    EXPECT_TRUE(PosixFile::exists(PosixFile::nameOnDisk(shown)));
    EXPECT_FALSE(QFile::exists(shown));

    // Two names that read the same: no telling which, so the path stays as shown.
    make("\x91\x46\x90\xdd\x92\xe8.col");
    EXPECT_EQ(PosixFile::nameOnDisk(shown), shown);
    const QString plain = dir.path() + QStringLiteral("/none.col");
    EXPECT_EQ(PosixFile::nameOnDisk(plain), plain);
    // Qt cannot name them to remove them.
    for (const QByteArray &name :
         {sjis, QByteArray("\x91\x46\x90\xdd\x92\xe8.col"), QByteArray("\x83\x65/\x83\x4c.col")})
        ::unlink((folder + name).constData());
    ::rmdir((folder + "\x83\x65").constData());
#endif
}
