/*
 * Checks the table of colour items in both directions: from a number to its code, names, key,
 * default and place in the editor's list, and from a code back to its number. The expected values
 * are written out as rows, so a shifted or mistyped entry shows up as a mismatch. Numbers run from
 * 1 to 57; an unknown code gives 0, whereas looking up a number outside the range throws. The
 * tests share no state and can run in any order.
 */
#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/failure.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pigmara;

TEST(ColorItems, TableMatchesTheEditorsCodesAndNames)
{
    struct Row {
        int number;
        const char *code;
        const char16_t *name;
    };
    const Row rows[] = {
        {1, "TXT", u"テキスト"},
        {3, "UND", u"カーソル行アンダーライン"},
        {5, "MOD", u"行番号(変更行)"},
        {12, "EOF", u"EOF記号"},
        {20, "URL", u"URL"},
        {30, "RKA", u"正規表現キーワード10"},
        {31, "DFA", u"DIFF差分表示(追加)"},
        {34, "BRC", u"対括弧の強調表示"},
        {35, "MRK", u"ブックマーク"},
        {36, "CAR", u"カーソル"},
        {37, "IME", u"カーソル(IME ON)"},
        {43, "SEL", u"選択範囲"},
        {49, "KW3", u"強調キーワード3"},
        {56, "KWA", u"強調キーワード10"},
        {57, "PGV", u"表示範囲(ミニマップ)"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(ColorItems::code(r.number), QLatin1String(r.code));
        EXPECT_EQ(ColorItems::name(r.number), QString::fromUtf16(r.name));
        // The label name and the key are both built from the code: item 1 has "lblTXT" and
        // "C[TXT]".
        EXPECT_EQ(ColorItems::labelName(r.number), QLatin1String("lbl") + QLatin1String(r.code));
        EXPECT_EQ(ColorItems::key(r.number),
                  QLatin1String("C[") + QLatin1String(r.code) + QLatin1String("]"));
        EXPECT_EQ(ColorItems::numberOfCode(QLatin1String(r.code)), r.number);
        // The first list ends at 35, so MRK is not a later item and CAR, number 36, is.
        EXPECT_EQ(ColorItems::isLater(r.number), r.number > 35);
    }
    EXPECT_EQ(ColorItems::numberOfCode(QStringLiteral("txt")), 0); // the editor's case is exact
    EXPECT_EQ(ColorItems::numberOfCode(QStringLiteral("XYZ")), 0);
}

// The editor's own list, which its colour page shows and its later items follow.
TEST(ColorItems, EditorPositionsGiveTheEditorsOrderOfAllFiftySevenDistinctCodes)
{
    const QString editorOrder = QStringLiteral(
        "TXT RUL CAR IME CBK UND CVL NOT LNO MOD EBK TAB SPC ZEN CTL EOL RAP VER EOF NUM BRC SEL "
        "FND FN2 FN3 FN4 FN5 CMT SQT WQT HDC URL KW1 KW2 KW3 KW4 KW5 KW6 KW7 KW8 KW9 KWA RK1 RK2 "
        "RK3 RK4 RK5 RK6 RK7 RK8 RK9 RKA DFA DFC DFD MRK PGV");
    // Starts as 57 empty texts, where an empty one means that no item has claimed the position
    // yet.
    QStringList byPosition(ColorItems::AllCount);
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        // Positions count from 1, so CAR, item 36 at position 3, goes into slot 2.
        const int p = ColorItems::editorPosition(n);
        // Stops the test here, because a position out of range would index outside the list below.
        ASSERT_TRUE(p >= 1 && p <= ColorItems::AllCount) << n;
        // Two items with one position would meet here. If none do, 57 items fill all 57 slots and
        // the joined text has no gap.
        EXPECT_TRUE(byPosition[p - 1].isEmpty()) << p;
        byPosition[p - 1] = ColorItems::code(n);
    }
    EXPECT_EQ(byPosition.join(u' '), editorOrder);
    // The later items are numbered in the editor's order too.
    for (int n = ColorItems::Count + 2; n <= ColorItems::AllCount; ++n)
        EXPECT_LT(ColorItems::editorPosition(n - 1), ColorItems::editorPosition(n)) << n;
}

TEST(ColorItems, DefaultsAndWhatTheEditorIgnores)
{
    struct Row {
        const char *code;
        const char *value;
        // True means that the editor ignores the field. The order is not that of the value text,
        // where the text and back colours are the third and fourth fields: for RUL only bold and
        // underline are ignored.
        ColorItems::Ignored ignored; // disp on, no bold, no underline, no text, no back
    };
    const Row rows[] = {
        {"TXT", "1,0,000000,f0fbff,0", {true, true, true, false, false}},
        {"RUL", "1,0,000000,efefef,0", {false, true, true, false, false}},
        {"UND", "1,0,ff0000,f0fbff,0", {false, true, true, false, true}},
        {"CAR", "1,0,000000,f0fbff,0", {true, true, true, false, true}},
        {"IME", "1,0,0000ff,f0fbff,0", {false, true, true, false, true}},
        {"CBK", "0,0,000000,80ffff,0", {false, true, true, true, false}},
        {"CVL", "0,0,ff8080,f0fbff,0", {false, false, true, false, true}},
        {"NOT", "0,0,ffc0c0,f0fbff,0", {false, true, true, false, true}},
        {"EBK", "0,0,000000,f3f3f3,0", {false, true, true, true, false}},
        {"PGV", "1,0,f0fbff,ffe6be,0", {false, true, true, true, false}},
        {"SEL", "1,0,c56a31,c56a31,0", {}},
        {"FN5", "1,0,000000,ff66ff,0", {}},
        {"KW9", "1,0,0080ff,f0fbff,0", {}},
        {"URL", "1,0,ff0000,f0fbff,1", {}},
        {"MRK", "1,0,f0fbff,c08000,0", {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        const int n = ColorItems::numberOfCode(QLatin1String(r.code));
        EXPECT_EQ(ColorItems::defaultValue(n), QLatin1String(r.value));
        // The default exists as a text and as a record; joining the record must give the same
        // text, so the two cannot drift apart.
        EXPECT_EQ(ColorText::joinValue(ColorItems::defaultRecord(n)), QLatin1String(r.value));
        EXPECT_EQ(ColorItems::ignored(n), r.ignored);
    }
}

TEST(ColorItems, NumbersOutsideTheListAreRangeErrorsThatSayTheRange)
{
    // 0 and 58 lie just outside the range, and 0 is also what numberOfCode returns for an unknown
    // code, so an unchecked result fails loudly instead of reading some other item.
    for (int n : {0, 58, -1}) {
        EXPECT_FALSE(ColorItems::isItemNumber(n));
        EXPECT_THROW(ColorItems::code(n), RangeError);
        EXPECT_THROW(ColorItems::name(n), RangeError);
        EXPECT_THROW(ColorItems::defaultRecord(n), RangeError);
    }
    // Caught by hand because the contents of the exception matter too: it carries the number asked
    // for, 58, and the limit, 57, from which a message can tell the range.
    try {
        ColorItems::name(58);
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const RangeError &e) {
        EXPECT_EQ(e.code(), FailureReason::Code::ItemOutOfRange);
        EXPECT_EQ(e.reason().number, 58);
        EXPECT_EQ(e.reason().limit, ColorItems::AllCount);
    }
}
