// Reading VS Code colour themes: JSON with comments, includes, colours and token rules.
#include "testfiles.h"
#include "theme/jsonwithcomments.h"
#include "theme/themeerror.h"
#include "theme/vscodescopes.h"
#include "theme/vscodetheme.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

using namespace pigmara;

using namespace TestFiles;
using VsCodeTheme::Rgba;
using Kind = ThemeError::Kind;

namespace
{

// Makes two documents comparable as text. Qt keeps the keys of an object sorted and the compact
// form has no white space, so the expected texts below must list their keys in alphabetical order
// and without blanks.
QByteArray compact(const QJsonDocument &document)
{
    return document.toJson(QJsonDocument::Compact);
}

} // namespace

// Comments and trailing commas are dropped only where JSON syntax is being read. The string cases
// are the delicate ones: an escaped quote must not end the string, so the // after it stays text,
// while in "\\" the second backslash is itself escaped and the quote after it does end the string.
TEST(JsonWithComments, ReadsCommentsAndTrailingCommasOutsideStringsOnly)
{
    const struct {
        const char *text;
        const char *json;
    } cases[] = {
        {"{\"a\": 1, // one\n\"b\": 2}", R"({"a":1,"b":2})"},
        {"/* a\nlonger */ {\"a\": /* in */ 1}", R"({"a":1})"},
        {"{\"a\": [1, 2, ], \"b\": {\"c\": 3,},}", R"({"a":[1,2],"b":{"c":3}})"},
        {"{\"a\": 1, // last\n /* really */ }", R"({"a":1})"},
        {R"({"u": "http://x/*y*/", "v": "a\"//b", "w": "\\"})",
         R"({"u":"http://x/*y*/","v":"a\"//b","w":"\\"})"},
        {R"({"a": "x,}", "b": ",]"})", R"({"a":"x,}","b":",]"})"},
        {"\xEF\xBB\xBF{\"a\": 1}", R"({"a":1})"},
        {"{\"a\": 1} // ends without a line break", R"({"a":1})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The result is either a document or an error, never both; a byte order mark before the
        // first brace must not turn it into the latter.
        const auto parsed = JsonWithComments::parse(c.text);
        // Ends the test if an error came back, since std::get on the wrong alternative throws.
        ASSERT_TRUE(std::holds_alternative<QJsonDocument>(parsed));
        EXPECT_EQ(compact(std::get<QJsonDocument>(parsed)), QByteArray(c.json));
    }
}

// Being lenient about one trailing comma must not spread: it is allowed only after a value, so
// "[1,,]" and "{,}" stay errors. Comments or strings that run to the end of the text are errors as
// well.
TEST(JsonWithComments, RefusesWhatIsNotJsonOnItsLine)
{
    const struct {
        const char *text;
        int line;
    } cases[] = {
        {"{\n\"a\": 1,\n\"b\" 2\n}", 3},           // missing colon
        {"{\"a\": [1,,]}", 1},                     // a comma with no value before it
        {"{,}", 1},                                // nor here
        {"{\"a\": 1}\n/* never closed", 2},        // unterminated block comment
        {"{\"a\": 1,\n\"b\": \"never closed}", 2}, // unterminated string
        {"colors: {}", 1},                         // not JSON at all
        {"", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = JsonWithComments::parse(c.text);
        ASSERT_TRUE(std::holds_alternative<JsonWithComments::ParseError>(parsed));
        EXPECT_EQ(std::get<JsonWithComments::ParseError>(parsed).line, c.line);
        // A failure must carry a real error code beside its line, including the cases where a
        // comment or a string is never closed, so that a caller testing the code does not take it
        // for success.
        EXPECT_NE(std::get<JsonWithComments::ParseError>(parsed).error, QJsonParseError::NoError);
    }
}

// The count of digits decides the form: 3 or 4 short ones, 6 or 8 full ones. A short digit d is
// doubled, so 1 becomes 0x11 and a becomes 0xaa. Alpha comes last, unlike in QColor's "#AARRGGBB",
// and is 255 when left out.
TEST(VsCodeColor, ReadsTheFourHexFormsOnly)
{
    const struct {
        const char *text;
        // No value means the text is refused. That covers other lengths, a missing '#', a digit
        // beyond f and colour names, so a theme entry holding one of these counts as giving no
        // colour.
        std::optional<Rgba> color;
    } cases[] = {
        {"#1a2", Rgba{0x11, 0xaa, 0x22, 255}},
        {"#1A28", Rgba{0x11, 0xaa, 0x22, 0x88}},
        {"#10a0F0", Rgba{0x10, 0xa0, 0xf0, 255}},
        {"#10a0f000", Rgba{0x10, 0xa0, 0xf0, 0}},
        {"#12", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"10a0f0", std::nullopt},
        {"#10a0g0", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VsCodeTheme::parseColor(QString::fromLatin1(c.text)), c.color) << c.text;
}

// Writes small sets of theme files into one temporary folder, where they can name each other by
// relative path, and hands back what reading them threw. The folder goes away with the fixture
// after each test.
class VsCodeThemeRead : public ::testing::Test
{
protected:
    // Returns the full path for a later read, while the JSON of the other files refers to the bare
    // name.
    QString write(const char *name, const QByteArray &text)
    {
        const QString file = m_dir.filePath(QString::fromLatin1(name));
        writeBytes(file, text);
        return file;
    }
    // The failure read throws for path; fails the test when it reads.
    ThemeError failure(const QString &path)
    {
        try {
            // The theme is thrown away, as only the exception matters. Anything thrown that is not
            // a ThemeError passes through and fails the test in GoogleTest.
            VsCodeTheme::read(path);
        } catch (const ThemeError &e) {
            return e;
        }
        // The non-fatal macro is needed here: the fatal ones return without a value, which a
        // function with a result does not allow. The error below is a filler so that the caller
        // can go on.
        ADD_FAILURE() << "read " << path.toStdString();
        return ThemeError(Kind::Unreadable, {}, {});
    }

    QTemporaryDir m_dir;
};

// Three files are joined from the innermost outwards: base, then middle, then top. Colours are
// merged by key, with the outer file winning, whereas token rules are appended and keep their
// order, since the order settles ties.
TEST_F(VsCodeThemeRead, ReadsTheIncludedThemeFirstAndLetsTheIncludingOneOverride)
{
    write("base.json", R"({
        "name": "Base", "type": "dark",
        "colors": {"editor.background": "#111111", "editor.foreground": "#eeeeee"},
        "tokenColors": [{"scope": "comment", "settings": {"foreground": "#00aa00"}}]
    })");
    write("middle.json", R"({
        "include": "./base.json",
        "colors": {"editor.foreground": "#dddddd"},
    })");
    // The null background is the special entry here: it neither sets a colour nor removes the
    // included one, so the value from base.json stays.
    const QString top = write("top.json", R"({
        // the file the user picks
        "name": "Top",
        "include": "middle.json",
        "colors": {"editor.selectionBackground": "#334455", "editor.background": null},
        "tokenColors": [
            {"scope": "comment", "settings": {"foreground": "#00bb00"}},
            {"scope": "keyword", "settings": {"fontStyle": "bold"}}
        ]
    })");
    const VsCodeTheme::Theme theme = VsCodeTheme::read(top);
    EXPECT_EQ(theme.name, QStringLiteral("Top"));
    // Only base.json has a type, two includes away, and it holds for the whole theme because no
    // outer file gives another. The name does get replaced, as top.json has its own.
    EXPECT_EQ(theme.type, QStringLiteral("dark"));
    EXPECT_EQ(theme.colors.value(QStringLiteral("editor.background")), (Rgba{0x11, 0x11, 0x11}));
    EXPECT_EQ(theme.colors.value(QStringLiteral("editor.foreground")), (Rgba{0xdd, 0xdd, 0xdd}));
    // Background from base, foreground from middle and selection from top make three; the
    // foreground in base was overridden and not added a second time.
    EXPECT_EQ(theme.colors.size(), 3);
    // One rule from base.json and two from top.json. The included comment rule is kept beside the
    // newer one instead of being replaced, which is why the style lookup below has two to choose
    // from.
    ASSERT_EQ(theme.rules.size(), 3);
    EXPECT_EQ(theme.rules[0].foreground, (Rgba{0, 0xaa, 0}));
    // A tie between the included rule and the including one goes to the later one.
    EXPECT_EQ(VsCodeScopes::style(theme.rules, QStringLiteral("comment.line")).foreground,
              (Rgba{0, 0xbb, 0}));
}

TEST_F(VsCodeThemeRead, RefusesEachKindOfBadThemeNamingTheFile)
{
    // Here b.json is the file at fault and not the one that was opened, because its include is the
    // one that closes the circle.
    const QString looping = write("a.json", R"({"include": "b.json", "colors": {}})");
    write("b.json", R"({"include": "./a.json"})");
    const QString self = write("self.json", R"({"include": "self.json"})");
    const QString missing = write("missing.json", R"({"include": "gone.json"})");
    const QString notJson = write("notjson.json", "{\n  \"colors\": {\n    \"a\": #fff\n  }\n}");
    const QString array = write("array.json", R"([{"colors": {"editor.background": "#000"}}])");
    // None of the entries yields a colour: the background is not a colour, the first rule has no
    // scope and the second sets a font style only. The file is correct JSON all the same, so it
    // fails with NoColors and not as unreadable text.
    const QString empty = write("empty.json", R"({"name": "Nothing",
        "colors": {"editor.background": "not a colour"},
        "tokenColors": [{"settings": {"foreground": "#fff"}},
                        {"scope": "comment", "settings": {"fontStyle": "italic"}}]})");
    const QString external =
        write("external.json", R"({"colors": {"a": "#fff"}, "tokenColors": "./x.tmTheme"})");
    // A string in tokenColors is followed once. The tokens.json it leads to again names another
    // file, which is refused as unsupported, with tokens.json as the file at fault.
    const QString twice =
        write("twice.json", R"({"colors": {"a": "#fff"}, "tokenColors": "tokens.json"})");
    write("tokens.json", R"({"tokenColors": "more.json"})");
    // A named pipe; Windows has none in a folder, and its case is passed over there.
    QString fifo;
#ifndef Q_OS_WIN
    fifo = m_dir.filePath(QStringLiteral("pipe.json"));
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not check the file type first would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
    // Correct JSON followed by MaxFileSize blanks, so the file exceeds the limit by the length of
    // its JSON. Blanks at the end do no harm to a parser, which leaves the size as the only ground
    // for refusal.
    const QString big = write("big.json", "{\"colors\": {\"editor.background\": \"#000\"}}" +
                                              QByteArray(VsCodeTheme::MaxFileSize, ' '));
    // A chain one file longer than allowed; two files each under the limit, over it together.
    for (int i = 1; i <= VsCodeTheme::MaxFiles; ++i)
        write(QByteArray("deep" + QByteArray::number(i) + ".json").constData(),
              "{\"include\": \"deep" + QByteArray::number(i + 1) + ".json\"}");
    // Ends the chain with real colours. The loop wrote MaxFiles files that only include the next
    // one, so this is number MaxFiles + 1, and nothing but the length of the chain is wrong with
    // it.
    write(QByteArray("deep" + QByteArray::number(VsCodeTheme::MaxFiles + 1) + ".json").constData(),
          "{\"colors\": {\"editor.background\": \"#000\"}}");
    const QString deep = m_dir.filePath(QStringLiteral("deep1.json"));
    // The error names file number MaxFiles, the last one allowed, because its include asks for one
    // file more.
    const QString lastDeep =
        m_dir.filePath(QStringLiteral("deep%1.json").arg(VsCodeTheme::MaxFiles));
    // Six tenths of the limit: one file passes alone, two together come to 1.2 times the limit.
    // The fault is then put on heavier.json, where the sum goes over.
    const QByteArray half(VsCodeTheme::MaxFileSize * 6 / 10, ' ');
    const QString heavy = write("heavy.json", "{\"include\": \"heavier.json\"}" + half);
    const QString heavier = write("heavier.json", "{\"colors\": {\"a\": \"#fff\"}}" + half);
    using Code = FailureReason::Code;
    const struct {
        QString path;
        Kind kind;
        QString named; // the file at fault
        Code code;
        const char *name = ""; // the include or other file the reason names
        // Zero means that no system call failed; the other values are errno codes, ENOENT for a
        // file that does not exist and EISDIR for a folder opened as a file.
        int errorNumber = 0;
    } cases[] = {
        {looping, Kind::BadInclude, m_dir.filePath(QStringLiteral("b.json")), Code::IncludeLoops,
         "./a.json"},
        {self, Kind::BadInclude, self, Code::IncludeLoops, "self.json"},
        {missing, Kind::BadInclude, missing, Code::IncludeNotOpened, "gone.json", ENOENT},
        {notJson, Kind::NotJson, notJson, Code::NotJson},
        {array, Kind::NotJson, array, Code::NotJsonObject},
        {empty, Kind::NoColors, empty, Code::NoColors},
        {external, Kind::BadInclude, external, Code::IncludeNotOpened, "./x.tmTheme", ENOENT},
        {twice, Kind::Unsupported, m_dir.filePath(QStringLiteral("tokens.json")),
         Code::TokenColorsElsewhere, "more.json"},
        {big, Kind::TooLarge, big, Code::TooLarge},
        {m_dir.filePath(QStringLiteral("none.json")), Kind::Unreadable,
         m_dir.filePath(QStringLiteral("none.json")), Code::System, "", ENOENT},
        {m_dir.path(), Kind::Unreadable, m_dir.path(), Code::System, "", EISDIR},
        {fifo, Kind::Unreadable, fifo, Code::NotRegularFile}, // refused, not waited on
        {deep, Kind::BadInclude, lastDeep, Code::IncludesTooDeep},
        {heavy, Kind::TooLarge, heavier, Code::ThemeTooLarge},
    };
    for (const auto &c : cases) {
        // The pipe's path stays empty on Windows, and an empty path marks a case to pass over.
        if (c.path.isEmpty())
            continue;
        SCOPED_TRACE(c.path.toStdString());
        const ThemeError e = failure(c.path);
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_EQ(e.path(), c.named);
        // Holds for errors found in an included file too: the command is the loading of the theme,
        // wherever in the chain it broke off.
        EXPECT_EQ(e.command(), Failure::Command::LoadTheme);
        EXPECT_EQ(e.code(), c.code) << e.what();
        EXPECT_EQ(e.reason().name, QString::fromUtf8(c.name)) << e.what();
        EXPECT_EQ(e.reason().errorNumber, c.errorNumber) << e.what();
    }
    // The line counts within the file at fault: the bare #fff stands behind two line breaks.
    EXPECT_EQ(failure(notJson).reason().line, 3);
    EXPECT_EQ(failure(big).reason().limit, VsCodeTheme::MaxFileSize);
    // The total for a chain is the same number as the limit for one file, so the limit does not
    // tell the two failures apart; the codes TooLarge and ThemeTooLarge do. In the next check the
    // limit is a count of files, not of bytes.
    EXPECT_EQ(failure(heavy).reason().limit, VsCodeTheme::MaxFileSize);
    EXPECT_EQ(failure(deep).reason().limit, VsCodeTheme::MaxFiles);
}

// Colour, font style and background are settled separately, so one scope may take them from three
// different rules. Within a field, only rules that set it compete: more scope parts win first,
// then the later position.
TEST(VsCodeScopes, DecidesEachFieldByTheMostSpecificRuleThenTheLaterOne)
{
    // The arguments run text colour, font style, background, while TokenRule itself has the
    // background before the font style. The optional ones come last here so that most rules can
    // leave them out.
    const auto rule = [](QStringList selectors, std::optional<Rgba> fore,
                         std::optional<QString> fontStyle = std::nullopt,
                         std::optional<Rgba> back = std::nullopt) {
        return VsCodeTheme::TokenRule{selectors, fore, back, fontStyle};
    };
    // Only the red value differs, so a wrong result shows which rule it was taken from.
    const Rgba a{1, 0, 0}, b{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0}, e{5, 0, 0}, f{6, 0, 0};
    const QList<VsCodeTheme::TokenRule> rules = {
        rule({}, f), // no scope: ignored
        rule({QStringLiteral("comment")}, std::nullopt, QStringLiteral("italic")),
        rule({QStringLiteral("comment")}, a), // the colour comes later than the style
        rule({QStringLiteral("string")}, b, QStringLiteral("bold")),
        rule({QStringLiteral("string.quoted")}, c), // more parts beat a later rule
        rule({QStringLiteral("string")}, d, std::nullopt, e),
        rule({QStringLiteral("source.ruby keyword"), QStringLiteral("keyword.control")}, e),
        rule({QStringLiteral("source keyword.operator")}, f),
        rule({QStringLiteral("constant.numeric.integer")}, f),
        rule({QStringLiteral("str"), QStringLiteral("variable.lang")}, f),
    };
    // In "string.quoted.double" the text colour is c, as two parts beat the later "string" rule,
    // while bold and background e come from the two "string" rules. In "string.unquoted" d wins
    // over b by position, yet bold stays, since the later rule says nothing about style.
    const struct {
        const char *scope;
        std::optional<Rgba> fore;
        std::optional<QString> fontStyle;
        std::optional<Rgba> back;
    } cases[] = {
        {"comment", a, QStringLiteral("italic"), std::nullopt},
        {"comment.line.double-slash", a, QStringLiteral("italic"), std::nullopt},
        {"string.quoted.double", c, QStringLiteral("bold"), e},
        {"string.unquoted", d, QStringLiteral("bold"), e},
        {"keyword", std::nullopt, std::nullopt, std::nullopt}, // only inside Ruby
        {"keyword.control", e, std::nullopt, std::nullopt},
        {"keyword.operator", f, std::nullopt, std::nullopt}, // every source file
        {"constant.numeric", std::nullopt, std::nullopt, std::nullopt},
        {"variable.language", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &x : cases) {
        SCOPED_TRACE(x.scope);
        // Selectors match whole parts from the left: "str" does not fit "string" and
        // "variable.lang" does not fit "variable.language". Nor does a longer selector fit a
        // shorter scope, so "constant.numeric.integer" leaves "constant.numeric" without a style.
        const VsCodeScopes::TokenStyle style =
            VsCodeScopes::style(rules, QString::fromLatin1(x.scope));
        EXPECT_EQ(style.foreground, x.fore);
        EXPECT_EQ(style.fontStyle, x.fontStyle);
        EXPECT_EQ(style.background, x.back);
    }
}

// The second scope has stray commas at both ends and a blank after the inner one, and the list has
// an entry with a leading blank. Names must be trimmed and empty pieces dropped before they can
// match.
TEST_F(VsCodeThemeRead, TakesScopesAsAStringACommaSeparatedStringOrAList)
{
    const QString file = write("scopes.json", R"({"tokenColors": [
        {"scope": "comment", "settings": {"foreground": "#010101"}},
        {"scope": ",string, constant.numeric ,", "settings": {"foreground": "#020202"}},
        {"scope": ["keyword", " storage.type"], "settings": {"foreground": "#030303"}}
    ]})");
    const VsCodeTheme::Theme theme = VsCodeTheme::read(file);
    const struct {
        const char *scope;
        // The rules use equal channels, "#010101" to "#030303", so a single number tells which of
        // the three was applied.
        int red;
    } cases[] = {{"comment", 1},
                 {"string", 2},
                 {"constant.numeric", 2},
                 {"keyword", 3},
                 {"storage.type", 3}};
    for (const auto &c : cases)
        EXPECT_EQ(VsCodeScopes::style(theme.rules, QString::fromLatin1(c.scope)).foreground,
                  (Rgba{c.red, c.red, c.red}))
            << c.scope;
}

// Token colours kept in a file of their own, as the VS Code editor reads them: a .tmTheme (its
// editor colours too, where the theme has none of its own) or a JSON file; the file counts in
// the chain's bounds and may not lead back.
TEST_F(VsCodeThemeRead, ReadsTokenColoursKeptInATmThemeOrAJsonFile)
{
    // The XML declaration has to be the first thing in a document, so the text starts right after
    // the opening parenthesis, without a line break. The entry without a scope carries the editor
    // colours, the other one is a normal token rule.
    write("tokens.tmTheme", R"(<?xml version="1.0"?>
<plist version="1.0"><dict><key>settings</key><array>
<dict><key>settings</key><dict><key>background</key><string>#101010</string>
<key>caret</key><string>#ff8000</string></dict></dict>
<dict><key>scope</key><string>comment</string><key>settings</key><dict>
<key>foreground</key><string>#00aa00</string></dict></dict>
</array></dict></plist>
)");
    write("tokens.json", R"({"tokenColors": [
        {"scope": "comment", "settings": {"foreground": "#00bb00"}}]})");
    const QString plist = write("plist.json", R"({"colors": {"editor.background": "#202020"},
        "tokenColors": "./tokens.tmTheme"})");
    // Stacks both kinds: the included plist.json brings the rules of the .tmTheme, and the file's
    // own tokenColors then adds those of tokens.json. Both colour "comment", so the order of
    // joining decides the result.
    const QString json = write("json.json", R"({"include": "plist.json",
        "tokenColors": "tokens.json"})");
    VsCodeTheme::Theme theme = VsCodeTheme::read(plist);
    // The .tmTheme has #101010 as its background, but the theme's own key wins. Its caret does get
    // in, under the key editorCursor.foreground, because the theme leaves that one open.
    EXPECT_EQ(theme.colors.value(QStringLiteral("editor.background")), (Rgba{0x20, 0x20, 0x20}));
    EXPECT_EQ(theme.colors.value(QStringLiteral("editorCursor.foreground")),
              (Rgba{0xff, 0x80, 0}));
    EXPECT_EQ(VsCodeScopes::style(theme.rules, QStringLiteral("comment")).foreground,
              (Rgba{0, 0xaa, 0}));
    theme = VsCodeTheme::read(json); // the including file's rules after the included ones
    EXPECT_EQ(VsCodeScopes::style(theme.rules, QStringLiteral("comment")).foreground,
              (Rgba{0, 0xbb, 0}));
    // The four are json.json, plist.json, tokens.tmTheme and tokens.json, so token files are
    // listed beside the included themes.
    EXPECT_EQ(theme.files.size(), 4);
    const QString loop = write("loop.json", R"({"tokenColors": "loop.json"})");
    // A token file is checked against the files already being read, just as an include is; naming
    // itself is reported as a loop and not read a second time.
    EXPECT_EQ(failure(loop).code(), FailureReason::Code::IncludeLoops);
}
