// TextMate themes (.tmTheme) and base16 schemes, read by their content, made-up and real.
#include "testfiles.h"
#include "testtext.h"
#include "theme/base16scheme.h"
#include "theme/themeerror.h"
#include "theme/themes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

using Code = FailureReason::Code;

// "#rrggbb" (or "#rrggbbaa", drawn over back) as the editor writes it: BBGGRR, lower case.
QString bgr(QString rgb, const QString &back = {})
{
    // A leading '#' is optional, so the same helper takes base16 values written with or without
    // one. Lower case here makes "#E0E0E0" in a theme and "#e0e0e0" in an expectation compare
    // equal.
    rgb = rgb.trimmed().mid(rgb.trimmed().startsWith(u'#') ? 1 : 0).toLower();
    // The short form doubles each digit: "f80" becomes "ff8800". It has to happen before the pairs
    // are cut out below.
    if (rgb.size() == 3)
        rgb = QString(rgb[0]) + rgb[0] + rgb[1] + rgb[1] + rgb[2] + rgb[2];
    // The parts are held as red, green, blue. Digits that are absent or not hexadecimal give 0, so
    // an empty text comes out as "000000" and not as an error.
    int c[3] = {rgb.mid(0, 2).toInt(nullptr, 16), rgb.mid(2, 2).toInt(nullptr, 16),
                rgb.mid(4, 2).toInt(nullptr, 16)};
    // Alpha counts when there are eight digits and a back colour to draw over; without a back the
    // last two digits are dropped. "#ffffff40" over "#202020" has a = 64, so each part is (255 *
    // 64 + 32 * 191) / 255 = 87.97, rounded to 88, and the result is "585858".
    if (rgb.size() == 8 && !back.isEmpty()) {
        // The inner call passes no back, so the recursion ends after one step and an alpha in back
        // itself is ignored.
        const QString b = bgr(back); // BBGGRR
        const int a = rgb.mid(6, 2).toInt(nullptr, 16);
        // b is already turned round, so red is read from position 4 and blue from position 0 to
        // line up with c.
        const int under[3] = {b.mid(4, 2).toInt(nullptr, 16), b.mid(2, 2).toInt(nullptr, 16),
                              b.mid(0, 2).toInt(nullptr, 16)};
        for (int i = 0; i < 3; ++i)
            c[i] = int(std::lround((c[i] * a + under[i] * (255 - a)) / 255.0));
    }
    // Blue goes first: "#ff8000" gives "0080ff". The width of 2 with '0' as fill keeps small parts
    // such as 0a at two digits.
    return QStringLiteral("%1%2%3")
        .arg(c[2], 2, 16, QLatin1Char('0'))
        .arg(c[1], 2, 16, QLatin1Char('0'))
        .arg(c[0], 2, 16, QLatin1Char('0'));
}

QHash<QString, ColorRec> byCode(const VsCodeColors::Scheme &scheme)
{
    // A code that occurs twice keeps its last record. The callers hold the result as const, so
    // looking up a code that is not there yields a default-made record and adds nothing to the
    // hash.
    QHash<QString, ColorRec> items;
    for (const auto &[code, record] : scheme.items)
        items.insert(code, record);
    return items;
}

// A .tmTheme as its own reader sees it, for the expectations: the scope-less entry's colours
// and each scoped entry's selectors and foreground, in order.
struct PlainTmTheme {
    // Keyed by the names the theme uses, such as "background" and "selection"; the values are the
    // raw texts, still to be passed through bgr.
    QHash<QString, QString> globals;
    // Kept in file order, which foreground() needs to settle selectors of equal length.
    QList<std::pair<QStringList, QString>> rules;

    // The foreground of the rule that names the longest first part of scope (the later of
    // equals), as TextMate picks it; selectors with parents or exclusions left out.
    QString foreground(const QString &scope) const
    {
        // Stays empty when no rule fits; the callers then fall back to another scope or to the
        // theme's text colour.
        QString found;
        qsizetype best = -1;
        const auto names = [&](const QString &sel) {
            // The added dot keeps the match to whole parts: "string" names "string.quoted.double"
            // but would not name "stringy".
            return scope == sel || scope.startsWith(sel + u'.');
        };
        for (const auto &[selectors, fore] : rules)
            for (const QString &full : selectors) {
                // The first piece is the selector and the others are what it excludes. "string -
                // string.quoted.single" gives its colour to string.quoted.double, but nothing to
                // string.quoted.single.
                const QStringList pieces = full.split(s(" - "));
                const QString sel = pieces.first().trimmed();
                bool excluded = false;
                for (const QString &e : pieces.mid(1))
                    excluded = excluded || names(e.trimmed());
                // A rule without a foreground (one that sets just a font style, say) must not
                // count, or it would hide a shorter selector that does have a colour. The >= lets
                // a later rule replace an earlier one of the same length.
                if (!fore.isEmpty() && !sel.contains(u' ') && !excluded && names(sel) &&
                    sel.size() >= best) {
                    best = sel.size();
                    found = fore;
                }
            }
        return found;
    }
};

// Expects the reader to stand on a start element and leaves it on the matching end element. The
// loops below depend on that: readNextStartElement() then moves on to the next sibling, or returns
// false at the end of the parent.
QVariant plistValue(QXmlStreamReader &xml)
{
    if (xml.name() == u"string")
        return xml.readElementText();
    if (xml.name() == u"array") {
        QVariantList list;
        while (xml.readNextStartElement())
            list.append(plistValue(xml));
        return list;
    }
    if (xml.name() == u"dict") {
        QVariantMap map;
        QString key;
        // Keys and values are siblings in a plist dict, so the last key read is remembered until
        // its value comes.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"key")
                key = xml.readElementText();
            else
                map.insert(key, plistValue(xml));
        }
        return map;
    }
    // Other kinds of value become an invalid QVariant. They still have to be read to their end, as
    // otherwise the parent's loop would meet this element's end tag and stop early.
    xml.skipCurrentElement();
    return {};
}

PlainTmTheme plainTmTheme(const QString &path)
{
    // XML allows a declaration at the very start only, so QXmlStreamReader would report an error
    // on a file that has a comment in front of it.
    QByteArray bytes = readBytes(path);
    // A licence comment before the XML declaration is no concern of this reading.
    bytes = bytes.mid(bytes.indexOf("<?xml"));
    QXmlStreamReader xml(bytes);
    QVariantMap root;
    // The second readNextStartElement() steps from plist into its one top value, which plistValue
    // needs to stand on. Where that value is not a dict, toMap() gives an empty map and the theme
    // stays empty.
    while (xml.readNextStartElement())
        if (xml.name() == u"plist" && xml.readNextStartElement())
            root = plistValue(xml).toMap();
    PlainTmTheme theme;
    for (const QVariant &entry : root.value(s("settings")).toList()) {
        const QVariantMap map = entry.toMap();
        const QVariantMap settings = map.value(s("settings")).toMap();
        // Having no scope key is what marks an entry as the editor's colours. More than one such
        // entry may occur: the first to give a key wins, and an empty one, as in SmallTmTheme,
        // adds nothing.
        if (!map.contains(s("scope"))) {
            for (auto it = settings.begin(); it != settings.end(); ++it)
                if (!theme.globals.contains(it.key()))
                    theme.globals.insert(it.key(), it.value().toString().trimmed());
            continue;
        }
        QStringList selectors;
        // simplified() also turns line breaks and runs of blanks inside a selector into single
        // spaces, which foreground() relies on when it looks for " - " and for parents.
        for (const QString &p : map.value(s("scope")).toString().split(u','))
            selectors.append(p.simplified());
        // A missing foreground is stored as an empty text, and foreground() passes over such
        // rules.
        theme.rules.append({selectors, settings.value(s("foreground")).toString().trimmed()});
    }
    return theme;
}

// gtest makes a new fixture object for each test, so each starts with an empty folder of its own,
// removed with the object.
class OtherThemesTest : public ::testing::Test
{
protected:
    // Returns the full path, which the tests hand to Themes::fromFile and compare with the path in
    // a ThemeError.
    QString write(const char *name, const QByteArray &text)
    {
        const QString file = m_dir.filePath(QString::fromLatin1(name));
        writeBytes(file, text);
        return file;
    }
    QTemporaryDir m_dir;
};

// Holds the awkward cases together: a comment before the declaration, colours with alpha, an empty
// colour, two selectors in one scope, an exclusion, a font style with a leading space, and a
// second entry without scope.
const QByteArray SmallTmTheme = R"(<!-- a licence before the declaration -->
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key> <string>Small TextMate</string>
    <key>settings</key>
    <array>
        <dict>
            <!-- the editor colours -->
            <key>settings</key>
            <dict>
                <key>foreground</key> <string>#E0E0E0</string>
                <key>background</key> <string>#202020</string>
                <key>caret</key> <string>#ff8000</string>
                <key>selection</key> <string>#ffffff40</string>
                <key>bracketsForeground</key> <string>#f8f8f2a5</string>
                <key>tagsForeground</key> <string></string>
            </dict>
        </dict>
        <dict>
            <key>scope</key> <string>comment, punctuation.definition.comment</string>
            <key>settings</key> <dict><key>foreground</key> <string>#60a060</string>
                <key>fontStyle</key> <string> italic bold</string></dict>
        </dict>
        <dict>
            <key>scope</key> <string>string - string.quoted.single</string>
            <key>settings</key> <dict><key>foreground</key> <string>#60a0e0</string></dict>
        </dict>
        <dict><key>settings</key><dict/></dict>
        <dict>
            <key>scope</key> <string>keyword.control</string>
            <key>settings</key> <dict><key>foreground</key> <string>#ff80c0</string></dict>
        </dict>
    </array>
</dict>
</plist>
)";

} // namespace

TEST_F(OtherThemesTest, ReadsATmThemeAsTheVsCodeEditorReadsIt)
{
    const VsCodeColors::Scheme scheme = Themes::fromFile(write("small.tmTheme", SmallTmTheme));
    EXPECT_EQ(scheme.themeName, s("Small TextMate"));
    const auto items = byCode(scheme);
    EXPECT_EQ(items[s("TXT")].FontColor, bgr(s("#e0e0e0")));
    EXPECT_EQ(items[s("TXT")].BackColor, bgr(s("#202020")));
    EXPECT_EQ(items[s("CAR")].FontColor, bgr(s("#ff8000")));
    // Comes to "585858", the translucent white mixed with the background.
    EXPECT_EQ(items[s("SEL")].BackColor, bgr(s("#ffffff40"), s("#202020")));
    // Alpha a5 is 165: f8 over 20 gives 172 (ac) and f2 over 20 gives 168 (a8), so "a8acac" is
    // expected.
    EXPECT_EQ(items[s("BRC")].FontColor, bgr(s("#f8f8f2a5"), s("#202020")));
    EXPECT_EQ(items[s("CMT")].FontColor, bgr(s("#60a060")));
    // The style is " italic bold", so bold has to be found as one word among several.
    EXPECT_EQ(items[s("CMT")].Hutoji, s("1"));
    EXPECT_EQ(items[s("WQT")].FontColor, bgr(s("#60a0e0")));
    EXPECT_EQ(items[s("SQT")].FontColor, bgr(s("#e0e0e0"))); // excluded from the rule
    EXPECT_EQ(items[s("KW1")].FontColor, bgr(s("#ff80c0"))); // through keyword.control
}

TEST_F(OtherThemesTest, ReadsBothFormsOfBase16ByItsStylingGuidelines)
{
    QByteArray older = "scheme: \"Older\"\nauthor: \"someone (x@y)\"\n";
    QByteArray tinted = "system: \"base16\"\nname: \"Tinted\"\nvariant: \"light\"\npalette:\n";
    // Each slot gets a colour of its own, so an item taken from the wrong slot shows: n = 5 gives
    // "505055", n = 14 "e0e0ee" and n = 15 "00000f". The last needs the padding, as number()
    // writes no leading zeros.
    for (int n = 0; n < 16; ++n) {
        const QByteArray hex =
            QByteArray::number(0x101010 * (n % 15) + 0x000001 * n, 16).rightJustified(6, '0');
        const QByteArray name = "base0" + QByteArray::number(n, 16).toUpper();
        // The trailing comment repeats the name and a colour with '#', which a reader must not
        // take for the value.
        older += name + ": \"" + hex + "\" # " + name + " #" + hex + "\n";
        // The other spelling of the same colours: nested, upper case, with '#' and blank lines
        // between. The quotes are needed, since an unquoted '#' after a space starts a YAML
        // comment.
        tinted += "  " + name + ": \"#" + hex.toUpper() + "\"\n\n";
    }
    for (const QByteArray &text : {older, tinted}) {
        SCOPED_TRACE(text.left(20).toStdString());
        const YAML::Node root = YAML::Load(text.toStdString());
        // The older form has its colours at the top level, the newer one under palette. A missing
        // key in a const node tests as false, which picks the form.
        const YAML::Node palette = root["palette"] ? root["palette"] : root;
        const auto base = [&](const char *name) {
            return bgr(QString::fromStdString(palette[name].as<std::string>()));
        };
        const auto items = byCode(Themes::fromFile(write("scheme.yaml", text)));
        EXPECT_EQ(items[s("TXT")].FontColor, base("base05"));
        EXPECT_EQ(items[s("TXT")].BackColor, base("base00"));
        EXPECT_EQ(items[s("CMT")].FontColor, base("base03"));
        EXPECT_EQ(items[s("KW1")].FontColor, base("base0E"));
        EXPECT_EQ(items[s("WQT")].FontColor, base("base0B"));
        EXPECT_EQ(items[s("NUM")].FontColor, base("base09"));
        EXPECT_EQ(items[s("SEL")].BackColor, base("base02"));
        EXPECT_EQ(items[s("CAR")].FontColor, base("base05"));
    }
}

// Each kind's bad input: refused naming the file and, where its reader knows, the line.
TEST_F(OtherThemesTest, RefusesBadThemesOfEachKindNamingTheFileAndTheLine)
{
    QByteArray missing = "scheme: \"x\"\n";
    // Leaves out one slot of sixteen, so the refusal has to name exactly base0D.
    for (int n = 0; n < 16; ++n)
        if (n != 0xD)
            missing += "base0" + QByteArray::number(n, 16).toUpper() + ": \"102030\"\n";
    const struct {
        const char *name;
        QByteArray text;
        Code code;
        // 0 where the refusal concerns the content as a whole and no line is expected; it is
        // compared in those cases too.
        int line;
        const char *reasonName = nullptr; // the reader's own words are not checked
    } cases[] = {
        {"broken.tmTheme", "<?xml version=\"1.0\"?>\n<plist>\n<dict>\n</array>\n", Code::NotPlist,
         4},
        {"nosettings.tmTheme",
         "<?xml version=\"1.0\"?>\n<plist><dict><key>name</key>"
         "<string>x</string></dict></plist>\n",
         Code::PlistNotATheme, 0},
        {"deep.tmTheme", "<plist>" + QByteArray("<array>").repeated(40), Code::NotPlist, 1},
        {"broken.yaml", "scheme: \"x\"\nbase00: [1, 2\nbase01: 3\n", Code::NotYaml, 3},
        {"missing.yaml", missing, Code::BaseColorMissing, 0, "base0D"},
        {"short.yaml", "base00: \"12345\"\n", Code::BaseColorMissing, 0, "base00"},
        {"neither.txt", "just some words\n", Code::UnknownTheme, 0},
        {"empty.json", "", Code::UnknownTheme, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(c.name, c.text);
        try {
            Themes::fromFile(file);
            // Reached when nothing was thrown. It does not end the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "read";
        } catch (const ThemeError &e) {
            EXPECT_EQ(e.path(), file);
            EXPECT_EQ(e.code(), c.code) << e.what();
            EXPECT_EQ(e.reason().line, c.line);
            if (c.reasonName) {
                EXPECT_EQ(e.reason().name, s(c.reasonName)) << e.what();
            }
        }
    }
    // The first line makes the file 17 bytes longer than MaxSize. The filler is one YAML comment,
    // and fifteen colours are missing as well, so expecting TooLarge also requires the size to be
    // judged before the content.
    const QString big =
        write("big.yaml", "base00: \"000000\"\n" + QByteArray(Base16Scheme::MaxSize, '#'));
    try {
        Themes::fromFile(big);
        ADD_FAILURE() << "read";
    } catch (const ThemeError &e) {
        EXPECT_EQ(e.code(), Code::TooLarge);
    }
}

// Every real .tmTheme beside the checkout converts, with its text, comment, keyword, string,
// number, selection and caret colours as its own entries give them.
TEST(RealOtherThemes, EveryTmThemeConvertsWithItsOwnColours)
{
    const QDir folder(QStringLiteral(PIGMARA_THEME_FIXTURES "/tmtheme"));
    if (!folder.exists())
        GTEST_SKIP() << "the real .tmTheme files are not at " PIGMARA_THEME_FIXTURES "/tmtheme";
    const QStringList files = folder.entryList({s("*.tmTheme")}, QDir::Files);
    // A folder that exists but holds no themes fails the test; otherwise the loop would pass
    // without checking anything.
    EXPECT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        VsCodeColors::Scheme scheme;
        // A theme that throws ends the whole test here, as there is no scheme to compare; a wrong
        // colour further down is recorded and the loop goes on.
        ASSERT_NO_THROW(scheme = Themes::fromFile(path));
        // A second, separate reading of the same file, so the expectations do not come from the
        // code under test.
        const PlainTmTheme theme = plainTmTheme(path);
        const QString back = theme.globals.value(s("background"));
        const QString fore = theme.globals.value(s("foreground"));
        // The order of the scopes matters: the first that has a colour wins, even if a later one
        // has a longer selector. With none, the theme's own text colour is expected.
        const auto tokenOr = [&](QStringList scopes) {
            for (const QString &scope : scopes)
                if (const QString f = theme.foreground(scope); !f.isEmpty())
                    return bgr(f, back);
            return bgr(fore, back);
        };
        const auto items = byCode(scheme);
        // No back is passed, as nothing lies under the background: an alpha given there is left
        // out of the expected colour.
        EXPECT_EQ(items[s("TXT")].BackColor, bgr(back));
        EXPECT_EQ(items[s("TXT")].FontColor, bgr(fore, back));
        EXPECT_EQ(items[s("CMT")].FontColor, tokenOr({s("comment")}));
        EXPECT_EQ(items[s("KW1")].FontColor,
                  tokenOr({s("keyword"), s("keyword.control"), s("storage"), s("storage.type")}));
        EXPECT_EQ(items[s("WQT")].FontColor, tokenOr({s("string.quoted.double")}));
        EXPECT_EQ(items[s("NUM")].FontColor, tokenOr({s("constant.numeric")}));
        // Checked only where the theme names the colour itself; what the converter picks otherwise
        // is not tested here. The same goes for the caret.
        if (theme.globals.contains(s("selection"))) {
            EXPECT_EQ(items[s("SEL")].BackColor, bgr(theme.globals.value(s("selection")), back));
        }
        if (theme.globals.contains(s("caret"))) {
            EXPECT_EQ(items[s("CAR")].FontColor, bgr(theme.globals.value(s("caret")), back));
        }
    }
}

// Every real base16 scheme beside the checkout converts, its items as the guidelines say.
TEST(RealOtherThemes, EveryBase16SchemeConvertsByTheGuidelines)
{
    const QDir folder(QStringLiteral(PIGMARA_THEME_FIXTURES "/base16"));
    if (!folder.exists())
        GTEST_SKIP() << "the real base16 schemes are not at " PIGMARA_THEME_FIXTURES "/base16";
    const QStringList files = folder.entryList({s("*.yaml")}, QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        VsCodeColors::Scheme scheme;
        ASSERT_NO_THROW(scheme = Themes::fromFile(path));
        const YAML::Node root = YAML::LoadFile(path.toStdString());
        const YAML::Node palette = root["palette"] ? root["palette"] : root;
        // as<std::string>() throws when a slot is missing, which fails the test. Reading the value
        // as text also keeps the leading zeros of a colour such as 000000.
        const auto base = [&](const char *key) {
            return bgr(QString::fromStdString(palette[key].as<std::string>()));
        };
        const auto items = byCode(scheme);
        EXPECT_EQ(items[s("TXT")].FontColor, base("base05"));
        EXPECT_EQ(items[s("TXT")].BackColor, base("base00"));
        EXPECT_EQ(items[s("CMT")].FontColor, base("base03"));
        EXPECT_EQ(items[s("KW1")].FontColor, base("base0E"));
        EXPECT_EQ(items[s("WQT")].FontColor, base("base0B"));
        EXPECT_EQ(items[s("NUM")].FontColor, base("base09"));
        EXPECT_EQ(items[s("SEL")].BackColor, base("base02"));
        EXPECT_EQ(items[s("CAR")].FontColor, base("base05"));
        // The newer form calls the scheme's title name, the older one scheme; name is preferred
        // where both are there.
        const QString expectedName = QString::fromStdString(
            (root["name"] ? root["name"] : root["scheme"]).as<std::string>());
        EXPECT_EQ(scheme.themeName, expectedName);
    }
}
