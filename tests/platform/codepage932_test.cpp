// Code page 932 as Windows has it, one table for both sides of the conversion: Qt's codec on
// Linux, the system's own conversion on Windows (the same test runs in the Windows build).

#include "platform/codepage932.h"

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

// One decoding case. A literal turned into a QByteArray ends at its first zero byte, so a case
// holding one would need its length given.
struct Decoded {
    const char *what;
    QByteArray bytes;
    QString text;
};

TEST(CodePage932, BytesAreTheCharactersWindowsReads)
{
    // Without the conversion none of the cases below could tell anything, so the test stops here.
    ASSERT_TRUE(CodePage932::available());
    const QString bad(QChar::ReplacementCharacter);
    // A pair that maps to nothing gives one replacement character for its two bytes, so 85 40 EB
    // 40 gives two; a bad single byte gives one of its own. A lead byte with nothing after it adds
    // no character at all: 82 A0 82 decodes to one character.
    const Decoded cases[] = {
        {"kanji", "\x93\xFA\x96\x7B\x8C\xEA", QStringLiteral(u"日本語")},
        {"kana", "\x82\xA0\x88\x9F", QStringLiteral(u"あ亜")},
        {"half-width katakana", "\xA1\xB1\xDF", QStringLiteral(u"｡ｱﾟ")},
        {"a trail byte in the ASCII range", "\x81\x7C\x81\x60", QStringLiteral(u"－～")},
        {"Windows' own forms", "\x81\xCA\x81\x61", QStringLiteral(u"￢∥")},
        {"NEC special characters", "\x87\x40\x87\x90", QStringLiteral(u"①≒")},
        {"IBM extensions, and NEC's copy of them", "\xFA\x5C\xED\x40", QStringLiteral(u"纊纊")},
        {"user-defined area", "\xF0\x40", QString(QChar(0xE000))},
        {"division sign", "\x81\x80", QStringLiteral(u"÷")},
        {"a pair that is no character", "\x85\x40\xEB\x40", bad + bad},
        {"single bytes that are no character", "\x80\xA0\xFD\xFE\xFF", QString(5, bad[0])},
        {"a lead byte at the end is left", "\x82\xA0\x82", QStringLiteral(u"あ")},
    };
    for (const Decoded &c : cases)
        EXPECT_EQ(CodePage932::decode(c.bytes), c.text) << c.what;
}

// An empty optional means that encode refuses the whole text, not just the character the code page
// lacks.
struct Encoded {
    const char *what;
    QString text;
    std::optional<QByteArray> bytes;
};

TEST(CodePage932, OnlyCharactersItHoldsAreEncodedAndNoneIsApproximated)
{
    // Decoding and then encoding need not return the same bytes: ED 40 and FA 5C both decode to 纊,
    // which is encoded as FA 5C, and 87 90 comes back as 81 E0.
    const Encoded cases[] = {
        {"kanji", QStringLiteral(u"日本語"), QByteArray("\x93\xFA\x96\x7B\x8C\xEA")},
        {"half-width katakana", QStringLiteral(u"ｱ"), QByteArray("\xB1")},
        {"an IBM extension takes its IBM bytes", QStringLiteral(u"纊"), QByteArray("\xFA\x5C")},
        {"a NEC special character", QStringLiteral(u"①"), QByteArray("\x87\x40")},
        {"a character with two forms takes the JIS one", QStringLiteral(u"≒"),
         QByteArray("\x81\xE0")},
        {"Windows' own forms", QStringLiteral(u"～￢"), QByteArray("\x81\x60\x81\xCA")},
        {"wave dash (only approximated)", QStringLiteral(u"〜"), std::nullopt},
        {"minus sign (only approximated)", QStringLiteral(u"−"), std::nullopt},
        {"yen sign (only approximated)", QStringLiteral(u"¥"), std::nullopt},
        {"copyright sign", QStringLiteral(u"©"), std::nullopt},
        {"euro sign", QStringLiteral(u"€"), std::nullopt},
        {"one character it lacks among others", QStringLiteral(u"日©本"), std::nullopt},
        {"a lone surrogate", QString(QChar(0xD800)), std::nullopt},
    };
    for (const Encoded &c : cases)
        EXPECT_EQ(CodePage932::encode(c.text), c.bytes) << c.what;
}

} // namespace
