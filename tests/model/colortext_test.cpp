/*
 * Checks how a colour item's value and a single colour are turned into text and back. Joining and
 * splitting carry the five field texts through as they are, without asking whether they are
 * numbers or colours. A colour text has two readers: a strict one that throws, and the dialog's,
 * which takes what digits it can. The dialog's parts go through combine into one number and then
 * back to text, so odd input comes out as six lower-case digits.
 */
#include "model/colortext.h"
#include "model/failure.h"
#include "testtext.h"

#include <gtest/gtest.h>

using namespace pigmara;

using namespace ColorText;

namespace
{
} // namespace

TEST(ItemValue, JoinPutsUnderlineLast)
{
    // The record's texts are given as three flags and then two colours, but the value has the
    // third flag after both colours.
    EXPECT_EQ(joinValue(rec("1", "0", "0", "000000", "ffffff")), s("1,0,000000,ffffff,0"));
    EXPECT_EQ(joinValue(rec("1", "1", "1", "ff0000", "FFFFFF")), s("1,1,ff0000,FFFFFF,1"));
    EXPECT_EQ(joinValue(ColorRec{}), s(",,,,"));
}

TEST(ItemValue, SplitTakesFivePiecesAndDropsTheRest)
{
    struct Case {
        const char *value;
        std::optional<ColorRec> expected;
    };
    // Pieces are kept as written, blanks and leading zeros included, and empty ones count: four
    // commas make five pieces and so an all-empty record, while four filled pieces give nullopt.
    const Case cases[] = {
        {"1,1,ff0000,ffffff,0,extra", rec("1", "1", "0", "ff0000", "ffffff")},
        {"1,0,000000,ffffff,0", rec("1", "0", "0", "000000", "ffffff")},
        {",,,,", ColorRec{}},
        {"01, 1,FFFBF0,ffffff,1", rec("01", " 1", "1", "FFFBF0", "ffffff")},
        {"", std::nullopt},
        {"1,0,000000,ffffff", std::nullopt},
        {"1", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(splitValue(s(c.value)), c.expected);
    }
}

TEST(ItemValue, JoinAndSplitRoundTrip)
{
    const ColorRec r = rec("1", "0", "1", "0a0b0c", "f0fbff");
    EXPECT_EQ(splitValue(joinValue(r)), r);
}

TEST(ColorValue, ReadsHexInEitherCase)
{
    EXPECT_EQ(colorValue(s("fffbf0")), 0xFFFBF0u);
    EXPECT_EQ(colorValue(s("FFFBF0")), colorValue(s("fffbf0")));
    EXPECT_EQ(colorValue(s("0000ff")), 0xFFu); // red is the lowest byte
    EXPECT_EQ(colorValue(s("ff")), 0xFFu);
    EXPECT_EQ(colorValue(s("")), 0u); // empty is black
}

TEST(ColorValue, NonHexOrTooLongIsATypeError)
{
    for (const char *bad : {"fffbfg", " 00000", "00 000", "-1", "0x00ff", "1234567", "◆"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(colorValue(s(bad)), TypeError);
    }
    const struct {
        const char *text;
        FailureReason::Code code;
    } reasons[] = {{"zz0000", FailureReason::Code::ColorNotHex},
                   {"1234567", FailureReason::Code::ColorTooLong}};
    for (const auto &r : reasons) {
        try {
            colorValue(s(r.text));
            ADD_FAILURE() << r.text;
        } catch (const TypeError &e) {
            EXPECT_EQ(e.code(), r.code) << r.text;
            EXPECT_EQ(e.reason().name, s(r.text));
        }
    }
}

TEST(DialogParts, NeverFailAndReadDigitsAsFarAsTheyGo)
{
    struct Case {
        const char *text;
        DialogParts parts;
    };
    // The first two characters, the next two and the last two are read separately, so a short text
    // overlaps itself: abc gives ab = 171, c = 12 and bc = 188.
    const Case cases[] = {
        {"0a0b0c", {10, 11, 12}},    {"", {0, 0, 0}},       {"ff", {255, 0, 255}},
        {"FFFBF0", {255, 251, 240}}, {"zz0000", {0, 0, 0}}, {"1z2y3x", {1, 2, 3}},
        {"abc", {171, 12, 188}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dialogParts(s(c.text)), c.parts);
    }
    EXPECT_EQ(combine({10, 11, 12}), 0x0a0b0cu);
}

TEST(ColorTextOfValue, LowerCaseSixDigits)
{
    EXPECT_EQ(colorText(0), s("000000"));
    EXPECT_EQ(colorText(0xFF), s("0000ff"));
    EXPECT_EQ(colorText(0xFFFBF0), s("fffbf0"));
    EXPECT_EQ(colorText(0x1ABCDEF), s("abcdef")); // the last six digits
    EXPECT_EQ(colorText(combine(dialogParts(s("0a0b0c")))), s("0a0b0c"));
    EXPECT_EQ(colorText(combine(dialogParts(s("FFFBF0")))), s("fffbf0")); // a cancel normalises
    EXPECT_EQ(colorText(combine(dialogParts(s("ff")))), s("ff00ff"));
    // Texts made for colours read before are shared; every colour still gets its own digits.
    for (quint32 value = 0; value < 0x1000000; value += 0x10203) {
        const QString expected = s("%1").arg(value, 6, 16, QChar(u'0'));
        ASSERT_EQ(colorText(value), expected);
        // A colour one bit away is asked for in between, so a stored text handed out for the wrong
        // colour would show here or when the first is read again.
        ASSERT_EQ(colorText(value ^ 0x40), s("%1").arg(value ^ 0x40, 6, 16, QChar(u'0')));
        ASSERT_EQ(colorText(value), expected);
    }
}
