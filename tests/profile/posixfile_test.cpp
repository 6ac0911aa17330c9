#include "profile/posixfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>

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

} // namespace
