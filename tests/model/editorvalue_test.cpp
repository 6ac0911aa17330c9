#include "model/editorvalue.h"
#include "model/editorview.h"
#include "testtext.h"

#include <gtest/gtest.h>

using namespace pigmara;

using namespace EditorValue;

TEST(EditorValue, AFlagIsOnWhenTheEditorReadsANumberOtherThanZeroAtItsStart)
{
    for (const char *on : {"1", "01", " 2", "-1", "+1", "1x", "99999999999999999999"})
        EXPECT_TRUE(isOn(s(on))) << on;
    for (const char *off : {"0", "00", "-0", "", " ", "x", "x1", "+", "on"})
        EXPECT_FALSE(isOn(s(off))) << off;
}

TEST(EditorValue, ReadsAsTheEditorsScannerDoesIntoZeros)
{
    struct Case {
        const char *value;
        ColorRec rec; // Disp, Hutoji, Kasen, FontColor, BackColor
        int fieldsRead;
        const char *unreadable;
        const char *tail;
    };
    const Case cases[] = {
        {"1,0,d6b1a9,261b1a,0", rec("1", "0", "0", "d6b1a9", "261b1a"), 5, "", ""},
        // Blanks after a comma are skipped; hexadecimal in either case, shorter than six.
        {"1, 1, FFFBF0,\tff,1", rec("1", "1", "1", "fffbf0", "0000ff"), 5, "", ""},
        {"1,0,d6b1a9,261b1a,0  ;テキスト", rec("1", "0", "0", "d6b1a9", "261b1a"), 5, "",
         "  ;テキスト"},
        {"1,1,ff0000,ffffff,1,extra", rec("1", "1", "1", "ff0000", "ffffff"), 5, "", ",extra"},
        // Missing fields, and every field from the first one it cannot read, are 0.
        {"1,0,000000", rec("1", "0", "0", "000000", "000000"), 3, "", ""},
        {"1,0,000000,", rec("1", "0", "0", "000000", "000000"), 3, "", ""},
        {"", rec("0", "0", "0", "000000", "000000"), 0, "", ""},
        {"01,  0,,,1", rec("1", "0", "0", "000000", "000000"), 2, ",,1", ""},
        {"1,0,0080000,f0fbff,1", rec("1", "0", "0", "008000", "000000"), 3, "0,f0fbff,1", ""},
        {"1,0,08000 ,f0fbff,1", rec("1", "0", "0", "008000", "000000"), 3, " ,f0fbff,1", ""},
        {"1 ,1,ff0000,ffffff,1", rec("1", "0", "0", "000000", "000000"), 1, " ,1,ff0000,ffffff,1",
         ""},
        {"yes,1,ff0000,ffffff,1", rec("0", "0", "0", "000000", "000000"), 0,
         "yes,1,ff0000,ffffff,1", ""},
        {"1,0,#fbff,ffffff,1", rec("1", "0", "0", "000000", "000000"), 2, "#fbff,ffffff,1", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const Reading r = read(s(c.value));
        EXPECT_EQ(r.rec, c.rec);
        EXPECT_EQ(r.fieldsRead, c.fieldsRead);
        EXPECT_EQ(r.unreadable, s(c.unreadable));
        EXPECT_EQ(r.ignoredTail, s(c.tail));
        EXPECT_EQ(r.readAsWritten(), c.fieldsRead == 5 && !*c.tail);
        // The record alone, into one that held other texts, tells the same.
        ColorRec alone = rec("x", "x", "x", "x", "x");
        EXPECT_EQ(readRecord(s(c.value), alone), r.readAsWritten());
        EXPECT_EQ(alone, c.rec);
    }
}

// The editor reads each colour with "%06x": its six characters after blanks may hold a sign and
// a "0x" prefix. These are its readings, seen in its export after import.
TEST(EditorValue, AColourWithASignOrPrefixIsReadAsTheEditorsSixCharactersGiveIt)
{
    const struct {
        const char *value;
        ColorRec rec;
        const char *readAs; // the text of the text colour as written, "" when read as written
    } cases[] = {
        {"1,0,0x1234,f0fbff,0", rec("1", "0", "0", "001234", "f0fbff"), "0x1234"},
        {"1,0,0X00ff,f0fbff,0", rec("1", "0", "0", "0000ff", "f0fbff"), "0X00ff"},
        // Only four digits fit after "0x": the fifth stops the value, and all after it are 0.
        {"1,0,0x44556,f0fbff,1", rec("1", "0", "0", "004455", "000000"), "0x4455"},
        {"1,0,+12233,f0fbff,0", rec("1", "0", "0", "012233", "f0fbff"), "+12233"},
        {"1,0, +0x12,f0fbff,0", rec("1", "0", "0", "000012", "f0fbff"), "+0x12"},
        // A negative colour is the one its lowest three bytes give, as the editor draws it.
        {"1,0,-11223,f0fbff,0", rec("1", "0", "0", "feeddd", "f0fbff"), "-11223"},
        {"1,0,-1,f0fbff,0", rec("1", "0", "0", "ffffff", "f0fbff"), "-1"},
        {"1,0,-0,f0fbff,0", rec("1", "0", "0", "000000", "f0fbff"), "-0"},
        // "0x" without a digit, or a sign alone, reads nothing.
        {"1,0,0x,f0fbff,0", rec("1", "0", "0", "000000", "000000"), ""},
        {"1,0,-,f0fbff,0", rec("1", "0", "0", "000000", "000000"), ""},
        // Leading zeros are digits like any other.
        {"1,0,000x12,f0fbff,0", rec("1", "0", "0", "000000", "000000"), ""},
        {"1,0,012345,f0fbff,0", rec("1", "0", "0", "012345", "f0fbff"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const Reading r = read(s(c.value));
        EXPECT_EQ(r.rec, c.rec);
        const QList<std::pair<Field, QString>> readAs =
            *c.readAs ? QList<std::pair<Field, QString>>{{FontColor, s(c.readAs)}}
                      : QList<std::pair<Field, QString>>{};
        EXPECT_EQ(r.colorsReadAs, readAs);
        ColorRec alone;
        EXPECT_EQ(readRecord(s(c.value), alone), r.readAsWritten());
        EXPECT_EQ(alone, c.rec);
        EXPECT_FALSE(*c.readAs && r.readAsWritten());
        // The panel's texts read alike.
        const QString written = s(c.value).split(u',')[2];
        EXPECT_EQ(editorForm(ColorRec{s("1"), s("0"), s("0"), written, s("0")}).FontColor,
                  c.rec.FontColor);
    }
}

TEST(EditorValue, FlagsOtherThanZeroAndOneAreReadAsOnAndSaidSo)
{
    const Reading r = read(s("2,0,000000,ffffff,-1"));
    EXPECT_EQ(r.rec, rec("1", "0", "1", "000000", "ffffff"));
    const QList<std::pair<Field, QString>> on{{Disp, s("2")}, {Kasen, s("-1")}};
    EXPECT_EQ(r.flagsTakenAsOn, on);
    EXPECT_FALSE(r.readAsWritten());
    EXPECT_TRUE(read(s("01,0,000000,ffffff,0")).readAsWritten()); // 01 is 1
    ColorRec alone;
    EXPECT_FALSE(readRecord(s("2,0,000000,ffffff,-1"), alone));
    EXPECT_EQ(alone, r.rec);
    EXPECT_TRUE(readRecord(s("01,0,000000,ffffff,0"), alone));
}

TEST(EditorValue, TheEditorsFormReadsEachFieldOnItsOwn)
{
    EXPECT_EQ(editorForm(rec("01", " 0", "2", "FFFBF0", "zz")),
              rec("1", "0", "1", "fffbf0", "000000"));
    EXPECT_EQ(editorForm(rec("", "x", "-1", " ff", "1234567")),
              rec("0", "0", "1", "0000ff", "123456"));
    EXPECT_EQ(text(rec("1", "1", "0", "ABCDEF", "f")), s("1,1,abcdef,00000f,0"));
    // What the editor reads from the text it writes is that same record.
    const ColorRec r = rec("7", "0", "1", "0a0b0c", "FFF");
    EXPECT_EQ(read(text(r)).rec, editorForm(r));
}

// What the editor forces or never uses is shown as it shows it; the table keeps its own texts.
TEST(EditorView, ShowsAnItemAsTheEditorDrawsIt)
{
    ColorTable table;
    const auto at = [](const char *code) { return ColorItems::numberOfCode(QLatin1String(code)); };
    table(1) = rec("0", "1", "1", "332211", "FFFFFF");
    for (const char *code : {"CBK", "CAR", "CVL", "SEL"}) {
        table(at(code)) = rec("0", "1", "1", "665544", "998877");
        table.setPresent(at(code), true);
    }
    struct Row {
        const char *code;
        ColorRec shown;
    };
    const Row rows[] = {
        {"TXT", rec("1", "0", "0", "332211", "ffffff")}, // always shown, never bold or underlined
        {"CBK", rec("0", "0", "0", "332211", "998877")}, // the text's colour where it draws text
        {"CAR", rec("1", "0", "0", "665544", "ffffff")}, // the text's background behind it
        {"CVL", rec("0", "1", "0", "665544", "ffffff")}, // may be bold
        {"SEL", rec("0", "1", "1", "665544", "998877")}, // as written
    };
    for (const Row &r : rows)
        EXPECT_EQ(EditorView::shown(table, at(r.code)), r.shown) << r.code;
    EXPECT_EQ(table(1), rec("0", "1", "1", "332211", "FFFFFF"));
}
