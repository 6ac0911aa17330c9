#include "model/colortable.h"
#include "model/failure.h"
#include "testtext.h"

#include <gtest/gtest.h>

using namespace pigmara;

TEST(ColorTable, RangeErrorsNeverTouchAnotherRecord)
{
    ColorTable table;
    table(1).Disp = QStringLiteral("1");
    table(57).BackColor = QStringLiteral("ffffff");
    EXPECT_THROW(table(0).Disp = QStringLiteral("x"), RangeError);
    EXPECT_THROW(table(58).BackColor = QStringLiteral("x"), RangeError);
    const ColorTable &constTable = table;
    EXPECT_THROW(constTable(0), RangeError);
    EXPECT_THROW(table.setPresent(58, true), RangeError);
    EXPECT_EQ(table(1).Disp, QStringLiteral("1"));
    EXPECT_EQ(table(57).BackColor, QStringLiteral("ffffff"));
    EXPECT_EQ(table(2), ColorRec{}); // all texts empty at start
}

TEST(ColorTable, ANewTableHoldsTheFirstListAndNoLaterItem)
{
    ColorTable table;
    EXPECT_TRUE(table.isPresent(35));
    EXPECT_FALSE(table.isPresent(36));
    EXPECT_EQ(table.absentCount(), 0);
    EXPECT_EQ(table.absentCount(ColorItems::AllCount), 22);
    EXPECT_FALSE(table.hasLaterItems());
    table.setPresent(57, true);
    EXPECT_TRUE(table.hasLaterItems());
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        table.setPresent(n, false);
    EXPECT_FALSE(table.hasAnyItem());
    EXPECT_EQ(table.absentCount(), 35);
}

TEST(ColorTable, AnUneditedItemKeepsItsSourceTextAndAnEditedOneTakesTheEditorsForm)
{
    ColorTable table;
    const QString source = s("1, 0, D6B1A9, 261b1a, 0  ;テキスト");
    table.setSourceText(1, source);
    table(1) = rec("1", "0", "0", "d6b1a9", "261b1a"); // as the editor reads it
    EXPECT_FALSE(table.isEdited(1));
    EXPECT_EQ(table.valueText(1), source);
    table(1).FontColor = s("D6B1A9"); // the same colour as the panel may hold it
    EXPECT_FALSE(table.isEdited(1));
    table(1).Hutoji = s("1");
    EXPECT_TRUE(table.isEdited(1));
    // The text after the fifth field, which the editor never reads, stays with its blanks.
    EXPECT_EQ(table.valueText(1), s("1,1,d6b1a9,261b1a,0  ;テキスト"));
    // Without a source text an item is always written in the editor's form.
    table(2) = rec("01", "0", "0", "FFFBF0", "f");
    EXPECT_TRUE(table.isEdited(2));
    EXPECT_EQ(table.valueText(2), s("1,0,fffbf0,00000f,0"));
    // After a write the file holds those texts: an edit back to the old settings is an edit.
    table.takeValueTextsAsSource();
    EXPECT_FALSE(table.isEdited(1));
    EXPECT_EQ(table.sourceText(1), s("1,1,d6b1a9,261b1a,0  ;テキスト"));
    table(1).Hutoji = s("0");
    EXPECT_TRUE(table.isEdited(1));
    EXPECT_FALSE(table.sourceText(36).has_value()); // absent items get none
}
