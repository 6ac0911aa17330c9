#include "platform/profileerror.h"
#include "profile/inidocument.h"

#include <gtest/gtest.h>

#include <random>

using namespace pigmara;

namespace
{

// Damaged and odd files made of the bytes the rules care about: a write must always read back,
// keep the byte-order mark, change nothing when repeated, and never duplicate a section.
TEST(RandomFiles, WritesReadBackAndKeepTheirShape)
{
    std::mt19937 random(20240601);
    const char alphabet[] = {'[',    ']',    '=',    ';',  '\r',   '\n',  ' ',    '\t',
                             '"',    'a',    'S',    's',  'k',    'K',   '\x81', '\x5d',
                             '\x83', '\x90', '\x46', '\0', '\xff', '\xef'};
    const QByteArray marks[] = {"", "\xEF\xBB\xBF", QByteArray("\xFF\xFE", 2)};
    const QString sections[] = {QStringLiteral("S"), QStringLiteral("s"), QStringLiteral("a]")};
    for (int round = 0; round < 600; ++round) {
        QByteArray file = marks[round % 3];
        const int length = int(random() % 80);
        for (int i = 0; i < length; ++i)
            file.append(alphabet[random() % sizeof alphabet]);
        auto document = IniDocument::fromBytes(file);
        for (int i = 0; i < 5; ++i) {
            const QString value =
                document.read(sections[random() % 3], QStringLiteral("k"), QString());
            // The limit is in bytes, and none of the three encodings yields more UTF-16 units than
            // it has bytes, so it bounds the size in characters too.
            EXPECT_LE(value.size(), 1024);
        }
        // The mark changes every round and the section every three, so six rounds pair each mark
        // with both names. "[S" gives the header "[[S]", whose name holds a bracket.
        const QString section = (round / 3) % 2 ? QStringLiteral("S") : QStringLiteral("[S");
        const QString value = QStringLiteral("v%1").arg(round);
        try {
            document.write(section, {{QStringLiteral("k"), value}});
        } catch (const ProfileError &e) {
            // Only a UTF-16 file with half a code unit is refused.
            EXPECT_EQ(round % 3, 2) << e.what();
            // A refused write must leave no partial edit behind; the checks after this need a
            // write that succeeded.
            EXPECT_EQ(document.bytes(), file);
            continue;
        }
        const QByteArray written = document.bytes();
        EXPECT_TRUE(written.startsWith(marks[round % 3]));
        EXPECT_EQ(document.read(section, QStringLiteral("k"), QStringLiteral("-")), value)
            << round << ": " << file.toHex().constData();
        // The second write has to find the key the first one left, even when the random bytes hold
        // other headers and keys, and then has nothing to change.
        document.write(section, {{QStringLiteral("k"), value}});
        EXPECT_EQ(document.bytes(), written) << round;
        // "k2" begins with "k", so a match on the start of a name alone would mix up the two
        // values.
        document.write(section, {{QStringLiteral("k2"), value}});
        document.write(section, {{QStringLiteral("k"), QStringLiteral("w")}});
        EXPECT_EQ(document.read(section, QStringLiteral("k"), QString()), QStringLiteral("w"));
        EXPECT_EQ(document.read(section, QStringLiteral("k2"), QString()), value);
    }
}

TEST(RandomFiles, LongLinesAndNulBytes)
{
    // The length of 3 is needed because a plain literal would end at its NUL.
    QByteArray file = "[S]\r\nk=" + QByteArray(10 * 1024 * 1024, 'x') +
                      "\r\nz=" + QByteArray("a\0b", 3) + "\r\n";
    auto document = IniDocument::fromBytes(file);
    EXPECT_EQ(document.read(QStringLiteral("S"), QStringLiteral("k"), QString()).size(), 1024);
    EXPECT_EQ(document.read(QStringLiteral("S"), QStringLiteral("z"), QString()),
              QString::fromLatin1("a\0b", 3));
    document.write(QStringLiteral("S"), {{QStringLiteral("n"), QStringLiteral("1")}});
    // The cut applies only to what a read returns: the long value stays whole in the file, and the
    // new key goes after z.
    EXPECT_EQ(document.bytes(), file + "n=1\r\n");
}

} // namespace
