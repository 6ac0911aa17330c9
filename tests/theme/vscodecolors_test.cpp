// A VS Code colour theme as the editor's 57 items.
#include "testfiles.h"
#include "testtext.h"
#include "theme/vscodecolors.h"
#include "theme/vscodetheme.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// "#rrggbb" as the editor writes a colour: BBGGRR in lower case.
QString bgr(const char *rgb)
{
    // Dropping the '#' first leaves exactly six digits to cut in pairs: "#ff8000" becomes
    // "ff8000", then "00" + "80" + "ff" gives "0080ff". The short "#rgb" forms do not fit here, so
    // the tests pass only full six-digit colours.
    const QString t = QString::fromLatin1(rgb).mid(1).toLower();
    return t.mid(4, 2) + t.mid(2, 2) + t.mid(0, 2);
}

// Turns the ordered list of items into a lookup by code, for tests that care about single items
// and not about their order. Should a code come twice, the later record replaces the earlier one.
QHash<QString, ColorRec> byCode(const VsCodeColors::Scheme &scheme)
{
    QHash<QString, ColorRec> items;
    for (const auto &[code, record] : scheme.items)
        items.insert(code, record);
    // A lookup with a code that is not in the hash gives a default ColorRec instead of failing, so
    // a missing item shows up as a mismatch against the expected colour.
    return items;
}

// Weighs the three channels into a brightness from 0 for black to 1 for white, which the tests
// compare with 0.5 to tell dark from light. It takes the converted BBGGRR text, not "#rrggbb".
double lightness(const QString &bbggrr)
{
    // With blue first in the text, red ends up in the lowest byte. "302010", which is #102030,
    // gives red 16, green 32 and blue 48, so (4.784 + 18.784 + 5.472) / 255, about 0.11. Text that
    // is not hexadecimal reads as 0 and so counts as black.
    const uint v = bbggrr.toUInt(nullptr, 16);
    return (0.299 * (v & 0xff) + 0.587 * (v >> 8 & 0xff) + 0.114 * (v >> 16)) / 255;
}

// Gives a test a folder of its own to put theme files in, and a one-call way from JSON text to a
// finished scheme. GoogleTest builds a new fixture for each test, so files do not carry over from
// one test to another.
class VsCodeColorsTest : public ::testing::Test
{
protected:
    // Goes through a real file because the conversion starts from a path. A test may call it
    // several times: the name stays theme.json, so the next text takes the place of the last one,
    // and only the returned Scheme keeps the earlier result.
    VsCodeColors::Scheme convert(const QByteArray &text)
    {
        const QString file = m_dir.filePath(QStringLiteral("theme.json"));
        writeBytes(file, text);
        return VsCodeColors::fromFile(file);
    }
    // Removes the folder and what was written into it when the fixture is destroyed, after a
    // failed test as well.
    QTemporaryDir m_dir;
};

// Every key and scope the table reads, each with a colour of its own.
const char *const EveryKey = R"({
    "name": "Every key",
    "colors": {
        "editor.background": "#000001", "editor.foreground": "#ffff01",
        "editorLineNumber.foreground": "#000102", "editorGutter.background": "#000103",
        "editorCursor.foreground": "#000104", "editorError.foreground": "#000105",
        "editor.lineHighlightBackground": "#000106", "editor.lineHighlightBorder": "#000107",
        "editorIndentGuide.activeBackground1": "#000108",
        "editorIndentGuide.activeBackground": "#ff0000",
        "editorIndentGuide.background": "#000109",
        "editorLineNumber.activeForeground": "#00010a",
        "editorWhitespace.foreground": "#00010b", "editorUnicodeHighlight.border": "#00010c",
        "editorWarning.foreground": "#ff0000", "editorRuler.foreground": "#00010d",
        "editorBracketMatch.border": "#00010e", "editorBracketMatch.background": "#00010f",
        "editor.selectionForeground": "#000110", "editor.selectionBackground": "#000111",
        "editor.findMatchForeground": "#000112", "editor.findMatchBackground": "#000113",
        "editor.findMatchHighlightForeground": "#000114",
        "editor.findMatchHighlightBackground": "#000115",
        "editor.wordHighlightBackground": "#000116",
        "editor.wordHighlightStrongBackground": "#000117",
        "editor.selectionHighlightBackground": "#000118",
        "editorLink.activeForeground": "#000119",
        "diffEditor.insertedTextBackground": "#00011a", "editorGutter.modifiedBackground": "#cc33ff",
        "diffEditor.removedLineBackground": "#00011b", "diffEditor.removedTextBackground": "#ff0000",
        "editorInfo.foreground": "#00011c", "minimapSlider.background": "#00011d"
    },
    "tokenColors": [
        {"scope": "constant.numeric", "settings": {"foreground": "#000201", "background": "#000301"}},
        {"scope": "comment", "settings": {"foreground": "#000202"}},
        {"scope": "string.quoted.single", "settings": {"foreground": "#000203"}},
        {"scope": "string.quoted.double", "settings": {"foreground": "#000204"}},
        {"scope": "string.unquoted.heredoc", "settings": {"foreground": "#000205"}},
        {"scope": "keyword", "settings": {"foreground": "#000206"}},
        {"scope": "storage.type", "settings": {"foreground": "#000207"}},
        {"scope": "keyword.control", "settings": {"foreground": "#000208"}},
        {"scope": "storage.modifier", "settings": {"foreground": "#000209"}},
        {"scope": "support.function", "settings": {"foreground": "#00020a"}},
        {"scope": "support.type", "settings": {"foreground": "#00020b"}},
        {"scope": "support.class", "settings": {"foreground": "#00020c"}},
        {"scope": "constant.language", "settings": {"foreground": "#00020d"}},
        {"scope": "variable.language", "settings": {"foreground": "#00020e"}},
        {"scope": "keyword.operator", "settings": {"foreground": "#00020f"}},
        {"scope": "string.regexp", "settings": {"foreground": "#000210"}},
        {"scope": "constant.character.escape", "settings": {"foreground": "#000211"}},
        {"scope": "constant.other", "settings": {"foreground": "#000212"}},
        {"scope": "variable", "settings": {"foreground": "#000213"}},
        {"scope": "variable.parameter", "settings": {"foreground": "#000214"}},
        {"scope": "entity.name.tag", "settings": {"foreground": "#000215"}},
        {"scope": "entity.other.attribute-name", "settings": {"foreground": "#000216"}},
        {"scope": "entity.name.function", "settings": {"foreground": "#000217"}},
        {"scope": "entity.name.type", "settings": {"foreground": "#000218"}},
        {"scope": "invalid", "settings": {"foreground": "#000219"}},
        {"scope": "markup.inserted", "settings": {"foreground": "#00021a"}},
        {"scope": "markup.changed", "settings": {"foreground": "#00021b"}},
        {"scope": "markup.deleted", "settings": {"foreground": "#00021c"}}
    ]
})";

} // namespace

// Checks codes, order and colours in one pass, so adding, moving or remapping an item means
// changing the table below at the same position. The colours number their source: #0001xx stands
// for an editor key and #0002xx for a token scope, which lets a wrong value point at the key it
// was taken from.
TEST_F(VsCodeColorsTest, MapsEveryKeyAndScopeOntoItsItemInTheEditorsOrder)
{
    // The keys set to #ff0000 are second choices that must lose to a better one given beside them:
    // activeBackground to activeBackground1 for CVL, the warning colour to the unicode highlight
    // border for CTL, and removedTextBackground to removedLineBackground for DFD. No expected row
    // holds #ff0000, so picking one of them fails.
    const VsCodeColors::Scheme scheme = convert(EveryKey);
    EXPECT_EQ(scheme.themeName, QStringLiteral("Every key"));
    // code, text colour, background (RRGGBB); "bg" is the editor background, "fg" its text.
    const struct {
        const char *code;
        const char *text;
        // Null leaves the background unchecked, as for EBK. The DFC value is worked out from
        // #cc33ff at a fifth over #000001: red 204 / 5 = 40.8, rounded to 29 in hex, green 51 / 5
        // = 10.2, so 0a, and blue 51 + 0.8 = 51.8, so 34.
        const char *back;
    } expected[] = {
        {"TXT", "#ffff01", "#000001"},
        {"RUL", "#000102", "#000103"},
        {"CAR", "#000104", "bg"},
        {"IME", "#000105", "bg"},
        {"CBK", "fg", "#000106"},
        {"UND", "#000107", "bg"},
        {"CVL", "#000108", "bg"},
        {"NOT", "#000109", "bg"},
        {"LNO", "#000102", "#000103"},
        {"MOD", "#00010a", "#000103"},
        {"EBK", "fg", nullptr},
        {"TAB", "#00010b", "bg"},
        {"SPC", "#00010b", "bg"},
        {"ZEN", "#00010b", "bg"},
        {"CTL", "#00010c", "bg"},
        {"EOL", "#00010b", "bg"},
        {"RAP", "#00010b", "bg"},
        {"VER", "#00010d", "bg"},
        {"EOF", "#000102", "bg"},
        {"NUM", "#000201", "#000301"},
        {"BRC", "fg", "#00010f"}, // the border is only the box
        {"SEL", "#000110", "#000111"},
        {"FND", "#000112", "#000113"},
        {"FN2", "#000114", "#000115"},
        {"FN3", "fg", "#000116"},
        {"FN4", "fg", "#000117"},
        {"FN5", "fg", "#000118"},
        {"CMT", "#000202", "bg"},
        {"SQT", "#000203", "bg"},
        {"WQT", "#000204", "bg"},
        {"HDC", "#000205", "bg"},
        {"URL", "#000119", "bg"},
        {"KW1", "#000206", "bg"},
        {"KW2", "#000207", "bg"},
        {"KW3", "#000208", "bg"},
        {"KW4", "#000209", "bg"},
        {"KW5", "#00020a", "bg"},
        {"KW6", "#00020b", "bg"},
        {"KW7", "#00020c", "bg"},
        {"KW8", "#00020d", "bg"},
        {"KW9", "#00020e", "bg"},
        {"KWA", "#00020f", "bg"},
        {"RK1", "#000210", "bg"},
        {"RK2", "#000211", "bg"},
        {"RK3", "#000212", "bg"},
        {"RK4", "#000213", "bg"},
        {"RK5", "#000214", "bg"},
        {"RK6", "#000215", "bg"},
        {"RK7", "#000216", "bg"},
        {"RK8", "#000217", "bg"},
        {"RK9", "#000218", "bg"},
        {"RKA", "#000219", "bg"},
        // The changed-line mark is drawn at a fifth over the background.
        {"DFA", "#00021a", "#00011a"},
        {"DFC", "#00021b", "#290a34"},
        {"DFD", "#00021c", "#00011b"},
        {"MRK", "bg", "#00011c"},
        {"PGV", "fg", "#00011d"},
    };
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists and
    // would read past the end of the expected rows if the scheme had more items.
    ASSERT_EQ(scheme.items.size(), qsizetype(std::size(expected)));
    // Resolves the two shorthands of the table before swapping the bytes. Wrapping the text in a
    // QByteArray compares the characters; a bare == on two char pointers would compare addresses.
    const auto colour = [](const char *rgb) {
        return bgr(QByteArray(rgb) == "bg"   ? "#000001"
                   : QByteArray(rgb) == "fg" ? "#ffff01"
                                             : rgb);
    };
    // Walks the list itself and not byCode, since a hash has no order and would hide two items
    // that changed places.
    for (qsizetype i = 0; i < scheme.items.size(); ++i) {
        const auto &[code, record] = scheme.items[i];
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(code, QLatin1String(expected[i].code));
        EXPECT_EQ(record.FontColor, colour(expected[i].text));
        if (expected[i].back) {
            EXPECT_EQ(record.BackColor, colour(expected[i].back));
        }
    }
}

// Blends per channel as background + (colour - background) * alpha / 255, rounded to the nearest
// whole number. The result is opaque, as an item's colour has no room for alpha. The sample
// background has three different channels, so mixing up red, green and blue would show.
TEST_F(VsCodeColorsTest, DrawsAColourWithAlphaOverTheEditorBackground)
{
    const auto items = byCode(convert(R"({"colors": {
        "editor.background": "#204060", "editor.foreground": "#f0f0f080",
        "editor.selectionBackground": "#ffffff80", "editor.findMatchBackground": "#0000",
        "editor.lineHighlightBackground": "#f0fa"
    }, "tokenColors": [{"scope": "comment", "settings": {"foreground": "#00ff0040"}}]})"));
    EXPECT_EQ(items[s("TXT")].BackColor, bgr("#204060"));
    // Alpha 80 is 128 / 255, about 0.502. Red goes from 32 towards 240: 32 + 208 * 0.502 = 136.4,
    // hence 88. Green gives 152.4, hence 98, and blue 168.3, hence a8.
    EXPECT_EQ(items[s("TXT")].FontColor, bgr("#8898a8"));
    EXPECT_EQ(items[s("SEL")].BackColor, bgr("#90a0b0"));
    EXPECT_EQ(items[s("FND")].BackColor, bgr("#204060")); // wholly transparent
    // Each short digit is doubled, so "#f0fa" is ff00ff with alpha aa, two thirds. Red becomes 32
    // + 223 * 2 / 3 = 180.7, hence b5, green 64 / 3 = 21.3, hence 15, and blue 96 + 159 * 2 / 3 =
    // 202, hence ca.
    EXPECT_EQ(items[s("CBK")].BackColor, bgr("#b515ca")); // #RGBA
    // Token colours are blended over the editor background just like editor keys. Alpha 40 is
    // about 0.251: red falls from 32 to 24, green rises from 64 to 112 and blue falls from 96 to
    // 72.
    EXPECT_EQ(items[s("CMT")].FontColor, bgr("#187048"));
}

// Covers both ways a theme shows which side it is on: by its editor background, in the first and
// third case, or by its "type" alone when no background is given, in the second and fourth. The
// many items these short themes leave open must then be filled from the matching set of defaults.
TEST_F(VsCodeColorsTest, FillsWhatADarkThemeLeavesOpenWithDarkColoursAndALightOneWithLight)
{
    const struct {
        const char *theme;
        // The side the backgrounds must fall on, at a brightness of 0.5. The samples lie far from
        // that line: #102030 comes to about 0.11 and #fdf6e3 to about 0.96.
        bool dark;
    } cases[] = {
        {R"({"colors": {"editor.background": "#102030", "editor.foreground": "#c0c0c0"}})", true},
        {R"({"type": "dark", "tokenColors": [
            {"scope": "comment", "settings": {"foreground": "#608060"}}]})",
         true},
        {R"({"colors": {"editor.background": "#fdf6e3"}})", false},
        {R"({"type": "light", "colors": {"editor.foreground": "#202020"}})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theme);
        const VsCodeColors::Scheme scheme = convert(c.theme);
        ASSERT_EQ(scheme.items.size(), 57);
        for (const auto &[code, record] : scheme.items) {
            // A bookmark stands out in the theme's colour for information marks; every other
            // background is as dark, or as light, as the theme's.
            if (code != u"MRK") {
                EXPECT_EQ(lightness(record.BackColor) < 0.5, c.dark) << code.toStdString();
            }
            // Written BBGGRR, so f0fbff is #fffbf0. Both colours are light, which means the
            // brightness check above would let them through in a light theme; this line rules them
            // out there too, and also for MRK, which that check skips.
            EXPECT_FALSE(record.BackColor == s("f0fbff") || record.BackColor == s("efefef"))
                << code.toStdString();
        }
        const auto items = byCode(scheme);
        // These hold even where the theme names neither colour: filled-in text, selection and
        // caret must still stand apart from the background they are drawn on, or they could not be
        // seen.
        EXPECT_NE(items[s("TXT")].FontColor, items[s("TXT")].BackColor);
        EXPECT_NE(items[s("SEL")].BackColor, items[s("TXT")].BackColor);
        EXPECT_NE(items[s("CAR")].FontColor, items[s("TXT")].BackColor);
    }
}

// The flags come from three places: a font style that fits the item's scope, the editor's own
// setting where no font style does, and, for whether an item is shown, also a colour given by the
// theme. The cases take one item for each of these outcomes.
TEST_F(VsCodeColorsTest, TakesBoldAndUnderlineFromTheFontStyleAndShowsWhatTheThemeColours)
{
    // The sample mixes style words on purpose. "italic bold" must give bold and let italic pass
    // without effect, and an empty fontStyle is a statement of its own, different from leaving
    // fontStyle out.
    const auto items = byCode(convert(R"({"colors": {"editor.background": "#000000"},
        "tokenColors": [
            {"scope": "keyword", "settings": {"fontStyle": "bold underline"}},
            {"scope": "comment", "settings": {"fontStyle": "italic bold"}},
            {"scope": "markup.underline.link", "settings": {"fontStyle": ""}},
            {"scope": "string", "settings": {"fontStyle": "underline"}},
            {"scope": "constant.numeric", "settings": {"foreground": "#ff8000"}}
        ]})"));
    const struct {
        const char *code;
        // The record keeps its flags as the texts "1" and "0", so the table compares text and not
        // booleans. A flag left empty would match neither.
        const char *disp, *bold, *underline;
    } cases[] = {
        {"KW1", "1", "1", "1"},
        {"KW3", "1", "1", "1"}, // keyword.control inherits from keyword
        {"CMT", "1", "1", "0"},
        {"URL", "1", "0", "0"}, // "" takes the editor's underline away
        {"SQT", "1", "0", "1"},
        {"NUM", "1", "0", "0"}, // the editor leaves numbers plain; this theme colours them
        {"HDC", "0", "0", "1"}, // a here-document is a string, but the editor's is off
        {"MOD", "1", "1", "0"}, // the editor's own flags where no font style speaks
        {"BRC", "0", "1", "0"},
        {"TXT", "1", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // The const hash returns its record by value; binding it to a const reference keeps that
        // temporary alive until the end of the loop body.
        const ColorRec &r = items[QLatin1String(c.code)];
        EXPECT_EQ(r.Disp, QLatin1String(c.disp));
        EXPECT_EQ(r.Hutoji, QLatin1String(c.bold));
        EXPECT_EQ(r.Kasen, QLatin1String(c.underline));
    }
}

// Only the last suffix is cut off, so a name with dots in it survives: "my.theme.json" gives
// "my.theme", not "my". The file is written by hand here because convert uses a fixed file name.
TEST_F(VsCodeColorsTest, NamesTheSchemeAfterItsFileWhenTheThemeHasNoName)
{
    const QString file = m_dir.filePath(QStringLiteral("my.theme.json"));
    writeBytes(file, R"({"colors": {"editor.background": "#000000"}})");
    EXPECT_EQ(VsCodeColors::fromFile(file).themeName, QStringLiteral("my.theme"));
}

// The real themes, where they lie beside the checkout: each converts, and its text, comments,
// keywords and selection are the theme's own colours as the VS Code editor shows them.
TEST(VsCodeRealThemes, EachConvertsWithItsOwnTextCommentKeywordAndSelectionColours)
{
    // The macro must be a string literal, as it is joined to other literals here and in the skip
    // message.
    const QDir folder(QStringLiteral(PIGMARA_VSCODE_FIXTURES));
    // A checkout without the folder skips the whole test, while a folder that lacks one of the
    // listed files fails further down. An incomplete set of themes is thus not taken for an absent
    // one.
    if (!folder.exists())
        GTEST_SKIP() << "the real VS Code themes are not at " PIGMARA_VSCODE_FIXTURES;
    // Expected colours are what is drawn, with alpha already blended in. For the translucent
    // Monokai selection, red is 39 + 96 * 128 / 255 = 87.2, hence 57; for Tokyo Night it is 26 +
    // 55 * 77 / 255 = 42.6, hence 2b.
    const struct {
        const char *file;
        const char *name;
        const char *text, *back, *comment, *keyword, *selection;
    } cases[] = {
        // The default themes have no selection colour of their own: VS Code's is shown.
        {"dark_plus.json", "Dark+", "#d4d4d4", "#1e1e1e", "#6a9955", "#569cd6", "#264f78"},
        {"dark_vs.json", "Dark (Visual Studio)", "#d4d4d4", "#1e1e1e", "#6a9955", "#569cd6",
         "#264f78"},
        {"light_plus.json", "Light+", "#000000", "#ffffff", "#008000", "#0000ff", "#add6ff"},
        {"light_vs.json", "Light (Visual Studio)", "#000000", "#ffffff", "#008000", "#0000ff",
         "#add6ff"},
        // #878b9180 over #272822
        {"monokai-color-theme.json", "monokai-color-theme", "#f8f8f2", "#272822", "#88846f",
         "#f92672", "#575a5a"},
        {"solarized-dark-color-theme.json", "Solarized (dark)", "#839496", "#002b36", "#586e75",
         "#859900", "#274642"},
        // #515c7e4d over #1a1b26
        {"tokyo-night-color-theme.json", "Tokyo Night", "#a9b1d6", "#1a1b26", "#51597d", "#bb9af7",
         "#2b2f41"},
        {"night-owl-color-theme.json", "Night Owl", "#d6deeb", "#011627", "#637777", "#c792ea",
         "#1d3b53"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QLatin1String(c.file));
        if (!QFileInfo::exists(path)) {
            // Records the failure without leaving the test, so the remaining themes are still
            // converted and checked.
            ADD_FAILURE() << "missing from the real themes";
            continue;
        }
        // Declared outside the assertion because the macro runs its statement in a block of its
        // own, and the checks below need the result.
        VsCodeColors::Scheme scheme;
        ASSERT_NO_THROW(scheme = VsCodeColors::fromFile(path));
        EXPECT_EQ(scheme.themeName, QString::fromUtf8(c.name));
        ASSERT_EQ(scheme.items.size(), 57);
        const auto items = byCode(scheme);
        EXPECT_EQ(items[s("TXT")].FontColor, bgr(c.text));
        EXPECT_EQ(items[s("TXT")].BackColor, bgr(c.back));
        EXPECT_EQ(items[s("CMT")].FontColor, bgr(c.comment));
        EXPECT_EQ(items[s("KW1")].FontColor, bgr(c.keyword));
        EXPECT_EQ(items[s("SEL")].BackColor, bgr(c.selection));
        for (const auto &[code, record] : scheme.items)
            if (code != u"MRK") {
                // Compares sides, not values: an item's background must lie on the same side of
                // 0.5 as the theme's own, which catches a default of the wrong kind slipping into
                // a real theme. MRK is left out because it takes the theme's information colour.
                EXPECT_EQ(lightness(record.BackColor) < 0.5, lightness(bgr(c.back)) < 0.5)
                    << code.toStdString();
            }
    }
}

// The four ways the VS Code editor reads a theme that a plain reading of its keys misses.
TEST_F(VsCodeColorsTest, ReadsOlderSettingsBracketsHighContrastAndKeywordsAsVsCodeDoes)
{
    // An older theme: token rules under "settings", its editor colours in the scope-less entry.
    auto items = byCode(convert(R"({"name": "Older", "settings": [
        {"settings": {"background": "#101820", "foreground": "#d0d0d0", "caret": "#ff8000"}},
        {"scope": "comment", "settings": {"foreground": "#40a040"}}]})"));
    EXPECT_EQ(items[s("TXT")].BackColor, bgr("#101820"));
    // "caret" is the older name for the cursor colour; it has to arrive at the same item that
    // "editorCursor.foreground" feeds in a newer theme.
    EXPECT_EQ(items[s("CAR")].FontColor, bgr("#ff8000"));
    EXPECT_EQ(items[s("CMT")].FontColor, bgr("#40a040"));

    // The bracket keeps the text colour where the border is the box's or transparent.
    for (const char *border : {"#303030", "#0000"}) {
        SCOPED_TRACE(border);
        // The raw string is split so that the border under test lands between the quotes. The
        // first border equals the bracket's background, so using it as text colour would make the
        // bracket vanish; the second has alpha 0 and would leave nothing to draw.
        items = byCode(convert(QByteArray(R"({"colors": {"editor.background": "#202020",
            "editor.foreground": "#e0e0e0", "editorBracketMatch.background": "#303030",
            "editorBracketMatch.border": ")") +
                               border + R"("}})"));
        EXPECT_EQ(items[s("BRC")].FontColor, bgr("#e0e0e0"));
        EXPECT_EQ(items[s("BRC")].BackColor, bgr("#303030"));
    }

    // KW1 without a "keyword" rule: keyword.control, then storage.
    items = byCode(convert(R"({"colors": {"editor.background": "#000000"}, "tokenColors": [
        {"scope": "storage", "settings": {"foreground": "#0000ff"}},
        {"scope": "keyword.control", "settings": {"foreground": "#ff00ff"}}]})"));
    EXPECT_EQ(items[s("KW1")].FontColor, bgr("#ff00ff"));
    items = byCode(convert(R"({"colors": {"editor.background": "#000000"}, "tokenColors": [
        {"scope": "storage", "settings": {"foreground": "#0000ff"}}]})"));
    EXPECT_EQ(items[s("KW1")].FontColor, bgr("#0000ff"));
}

// A high contrast theme gets VS Code's high contrast defaults, its type read from the
// extension's package.json, its own "type", or judged from its contrast border.
TEST_F(VsCodeColorsTest, FillsAHighContrastThemeWithHighContrastDefaults)
{
    // Neither text carries a "type" or a contrast border, so in the package cases nothing but
    // package.json can mark the theme as high contrast. The last case converts the same black
    // theme without one and must get the ordinary dark defaults.
    const QByteArray black = R"({"colors": {"editor.background": "#000000"}})";
    const QByteArray white = R"({"colors": {"editor.background": "#ffffff"}})";
    const struct {
        const char *how;
        QByteArray theme;
        const char *package; // the extension's package.json, above themes/t.json
        // Five colours that the themes leave open, so they can only come from the defaults. They
        // differ between high contrast and plain dark: the caret is #ffffff in one and #aeafad in
        // the other.
        const char *caret, *lineNumber, *underline, *selectionText, *selection;
    } cases[] = {
        {"package", black,
         R"({"contributes": {"themes": [{"path": "./themes/other.json", "uiTheme": "vs"},
             {"path": "./themes/t.json", "uiTheme": "hc-black"}]}})",
         "#ffffff", "#ffffff", "#f38518", "#000000", "#f3f518"},
        {"package light", white,
         R"({"contributes": {"themes": [{"path": "themes/t.json", "uiTheme": "hc-light"}]}})",
         "#0f4a85", "#292929", "#0f4a85", "#ffffff", "#0f4a85"},
        {"type", R"({"type": "hc", "colors": {"editor.background": "#000000"}})", nullptr,
         "#ffffff", "#ffffff", "#f38518", "#000000", "#f3f518"},
        {"border", R"({"colors": {"editor.background": "#000000", "contrastBorder": "#6fc3df"}})",
         nullptr, "#ffffff", "#ffffff", "#f38518", "#000000", "#f3f518"},
        {"dark", black, nullptr, "#aeafad", "#858585", "#282828", "#bbbbbb", "#264f78"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // A new folder per case keeps the package.json of one case from being found by the next,
        // which would turn the "dark" case into a high contrast one.
        QTemporaryDir extension;
        ASSERT_TRUE(QDir(extension.path()).mkdir(QStringLiteral("themes")));
        // The file lies one folder below package.json, so its entry has to be found by a path
        // relative to the extension, with or without the leading "./". In the first case another
        // theme is listed first with "vs", so taking the first entry would give the wrong type.
        const QString theme = extension.filePath(QStringLiteral("themes/t.json"));
        writeBytes(theme, c.theme);
        if (c.package)
            writeBytes(extension.filePath(QStringLiteral("package.json")), c.package);
        const auto items = byCode(VsCodeColors::fromFile(theme));
        EXPECT_EQ(items[s("CAR")].FontColor, bgr(c.caret));
        EXPECT_EQ(items[s("LNO")].FontColor, bgr(c.lineNumber));
        EXPECT_EQ(items[s("UND")].FontColor, bgr(c.underline));
        EXPECT_EQ(items[s("SEL")].FontColor, bgr(c.selectionText));
        EXPECT_EQ(items[s("SEL")].BackColor, bgr(c.selection));
    }
}

// The reading notes name the items that came out under 3:1 where the theme's own colours were
// legible: here the bookmark, the background's colour on the theme's dark information colour
// (which it shows under its light text); the comment the theme itself draws dim is not named.
TEST_F(VsCodeColorsTest, NotesTheItemsThatCameOutLessLegibleThanTheTheme)
{
    // By the WCAG formula, black on #2040a0 comes to about 2.3, under the limit, while the theme's
    // white text on it reaches about 9.1. The comment colour #202020 on black has about 1.3 in the
    // theme already, so the conversion did not make it worse.
    const VsCodeColors::Scheme scheme = convert(R"({"type": "dark", "colors": {
        "editor.background": "#000000", "editor.foreground": "#ffffff",
        "editorInfo.foreground": "#2040a0"},
        "tokenColors": [{"scope": "comment", "settings": {"foreground": "#202020"}}]})");
    QStringList noted;
    for (const VsCodeColors::LowContrast &note : scheme.lowContrast) {
        noted.append(note.item);
        EXPECT_LT(note.ratio, 3);
        // The note must describe the pair it was measured on: working out the contrast again from
        // its two colours has to give the stored ratio, apart from rounding in the floating-point
        // arithmetic.
        EXPECT_NEAR(VsCodeColors::contrast(note.text, note.back), note.ratio, 1e-9);
    }
    // Comparing the whole list also fails on an item too many or one noted twice, not just on a
    // missing MRK.
    EXPECT_EQ(noted, QStringList{s("MRK")});
}
