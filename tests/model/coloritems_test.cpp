#include "model/coloritems.h"
#include "model/colortable.h"
#include "model/failure.h"

#include <QStringList>

#include <gtest/gtest.h>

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
        {11, "RAP", u"折り返し記号"},
        {12, "EOF", u"EOF記号"},
        {20, "URL", u"URL"},
        {29, "RK9", u"正規表現キーワード9"},
        {30, "RKA", u"正規表現キーワード10"},
        {31, "DFA", u"DIFF差分表示(追加)"},
        {34, "BRC", u"対括弧の強調表示"},
        {35, "MRK", u"ブックマーク"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(ColorItems::code(r.number), QLatin1String(r.code));
        EXPECT_EQ(ColorItems::name(r.number), QString::fromUtf16(r.name));
        EXPECT_EQ(ColorItems::labelName(r.number), QLatin1String("lbl") + QLatin1String(r.code));
        EXPECT_EQ(ColorItems::key(r.number),
                  QLatin1String("C[") + QLatin1String(r.code) + QLatin1String("]"));
        EXPECT_EQ(ColorItems::numberOfCode(QLatin1String(r.code)), r.number);
    }
}

TEST(ColorItems, CodesAreThirtyFiveDistinctUpperCaseTriples)
{
    QStringList codes;
    for (int n = 1; n <= ColorItems::Count; ++n) {
        const QString code = ColorItems::code(n);
        ASSERT_EQ(code.size(), 3);
        for (QChar c : code)
            EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << n;
        EXPECT_FALSE(codes.contains(code)) << code.toStdString();
        codes << code;
    }
    EXPECT_EQ(ColorItems::numberOfCode(QStringLiteral("txt")), 0); // the editor's case is exact
    EXPECT_EQ(ColorItems::numberOfCode(QStringLiteral("CAR")), 0); // a later editor's item
}

TEST(ColorItems, NumbersOutsideTheListAreRangeErrorsWithAJapaneseMessage)
{
    for (int n : {0, 36, -1}) {
        EXPECT_THROW(ColorItems::code(n), RangeError);
        EXPECT_THROW(ColorItems::name(n), RangeError);
    }
    try {
        ColorItems::name(36);
        FAIL();
    } catch (const RangeError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("範囲外")));
        EXPECT_EQ(QString::fromUtf8(e.what()), e.message());
    }
}

TEST(ColorTable, RangeErrorsNeverTouchAnotherRecord)
{
    ColorTable table;
    table(1).Disp = QStringLiteral("1");
    table(35).BackColor = QStringLiteral("ffffff");
    EXPECT_THROW(table(0).Disp = QStringLiteral("x"), RangeError);
    EXPECT_THROW(table(36).BackColor = QStringLiteral("x"), RangeError);
    const ColorTable &constTable = table;
    EXPECT_THROW(constTable(0), RangeError);
    EXPECT_EQ(table(1).Disp, QStringLiteral("1"));
    EXPECT_EQ(table(35).BackColor, QStringLiteral("ffffff"));
    EXPECT_EQ(table(2), ColorRec{}); // all texts empty at start
}
