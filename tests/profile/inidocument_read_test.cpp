/*
 * Checks how IniDocument finds values in the bytes of an INI file: what counts as a header or a
 * key, what is trimmed or unquoted, how the encoding is chosen and where a long value is cut. Most
 * rules are table rows whose bytes go through fromBytes and then read, with a default that shows
 * when nothing matched. The later tests cover what one row cannot: many reads on one document,
 * listings that must agree with those reads, and values around the 1024-byte limit. Bytes without
 * a UTF-8 or little-endian UTF-16 mark are taken as CP932, so the first bytes of a case decide how
 * the rest is decoded.
 */
#include "documenttext.h"

#include "profile/inidocument.h"

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

using DocumentText::utf16;

QString cp932(const QByteArray &bytes)
{
    return DocumentText::cp932Text(bytes);
}

// The default handed to read in the tables. An empty string would not do, because a key with
// nothing after its equals sign also reads as empty and the two outcomes have to stay apart.
const char *const missing = "<default>";

struct ReadCase {
    const char *what;
    // A plain literal ends at its first zero byte when it becomes a QByteArray, so the UTF-16 rows
    // are built by utf16() instead.
    QByteArray file;
    const char *section;
    const char *key;
    const char *expected; // missing: the default comes back
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ReadCase; otherwise a failing row is printed as a dump of the struct's bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReadRules : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadRules, FindsTheValueAsTheProfileServiceDoes)
{
    const ReadCase &c = GetParam();
    const auto document = IniDocument::fromBytes(c.file);
    const QString value = document.read(s(c.section), s(c.key), s(missing));
    EXPECT_EQ(value, s(c.expected)) << c.what;
}

// CRLF, LF and a lone CR all end a line. In the CR row, without that rule, the whole file would be
// one line with the header [A], and section S would not be found. Keys above the first header
// belong to no section, so even an empty section name does not reach them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadRules,
    testing::Values(
        ReadCase{"crlf", "[S]\r\nk=v\r\n", "S", "k", "v"},
        ReadCase{"lf only", "[A]\nx=1\n[S]\nk=v\n", "S", "k", "v"},
        ReadCase{"cr only", "[A]\rx=1\r[S]\rk=v\r", "S", "k", "v"},
        ReadCase{"no final line end", "[S]\r\nk=v", "S", "k", "v"},
        ReadCase{"indented header and key", "\r\n \t\v[S]\r\n \tk \t=  v \t\v\r\n", "S", "k", "v"},
        ReadCase{"key above every header", "k=v\r\n[S]\r\nx=1\r\n", "S", "k", missing},
        ReadCase{"no section reaches the top lines", "k=v\r\n[S]\r\n", "", "k", missing},
        ReadCase{"next section ends the first", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "B", "k", "2"},
        ReadCase{"key in the other section only", "[A]\r\nk=1\r\n[B]\r\n", "B", "k", missing}));

// A name runs from the first opening bracket to the first closing one, or to the line end if there
// is none: [sec]whoops] is sec and [[sec] is [sec. Blanks are treated differently on the two
// sides: inside the file's brackets spaces and tabs go, while the caller's argument loses spaces
// but keeps a tab, so "\tS" finds nothing. With two sections of one name the search stays in the
// first, even if only the second has the key.
INSTANTIATE_TEST_SUITE_P(
    Headers, ReadRules,
    testing::Values(
        ReadCase{"name ends at the first bracket", "[sec]whoops]\r\nk=v\r\n", "sec", "k", "v"},
        ReadCase{"header without a closing bracket", "[sec   \r\nk=v\r\n", "sec", "k", "v"},
        ReadCase{"text after the bracket is no key", "[S]k=v\r\n", "S", "k", missing},
        ReadCase{"inner bracket is part of the name", "[[sec]\r\nk=v\r\n", "[sec", "k", "v"},
        ReadCase{"blanks inside brackets trimmed", "[ \tsec \t]\r\nk=v\r\n", "sec", "k", "v"},
        ReadCase{"name] is not a header", "[A]\r\nS]\r\nk=v\r\n", "S", "k", missing},
        ReadCase{"section case ignored", "[SeCt]\r\nk=v\r\n", "sECT", "k", "v"},
        ReadCase{"section argument loses spaces", "[S]\r\nk=v\r\n", "  S  ", "k", "v"},
        ReadCase{"section argument keeps tabs", "[S]\r\nk=v\r\n", "\tS", "k", missing},
        ReadCase{"quotes and semicolon literal in names", "[;x]\r\nk=1\r\n['y']\r\nk=2\r\n", "'y'",
                 "k", "2"},
        ReadCase{"first of duplicate sections", "[S]\r\n[S]\r\nk=v\r\n", "S", "k", missing},
        ReadCase{"empty section name", "[]\r\nk=v\r\n", "", "k", "v"}));

// The key is what stands before the first equals sign, so k==v=w gives k and the value =v=w. A
// semicolon makes a comment only as the first character after any blanks; later in the line it
// belongs to the value.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadRules,
    testing::Values(
        ReadCase{"comment", "[S]\r\n;k=v\r\n", "S", ";k", missing},
        ReadCase{"indented comment", "[S]\r\n \t;k=v\r\n", "S", ";k", missing},
        ReadCase{"hash is no comment", "[S]\r\n#k=v\r\n", "S", "#k", "v"},
        ReadCase{"split at the first equals", "[S]\r\nk==v=w\r\n", "S", "k", "=v=w"},
        ReadCase{"key case ignored", "[S]\r\nNaMe1=v\r\n", "S", "name1", "v"},
        ReadCase{"key argument loses spaces", "[S]\r\nk=v\r\n", " k   ", "k", missing},
        ReadCase{"key argument loses spaces 2", "[S]\r\nk=v\r\n", "S", " k   ", "v"},
        ReadCase{"key argument keeps a tab", "[S]\r\nk=v\r\n", "S", "k\t", missing},
        ReadCase{"quoted key is literal", "[S]\r\n\"k\"=v\r\n", "S", "k", missing},
        ReadCase{"line without equals is no key", "[S]\r\nname3\r\n", "S", "name3", missing},
        ReadCase{"empty value is not the default", "[S]\r\nk=\r\n", "S", "k", ""},
        ReadCase{"empty key name", "[S]\r\n=val\r\n", "S", "", "val"},
        ReadCase{"first of duplicate keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        ReadCase{"no inline comments", "[S]\r\nk=v  ;\r\n", "S", "k", "v  ;"},
        ReadCase{"value starting with a semicolon", "[S]\r\nk=;x\r\n", "S", "k", ";x"}));

// Blanks around the value go first, then one matching outer pair of quotes, and what was inside
// that pair keeps its blanks. Only the first and last characters are compared, so "a" and "b"
// becomes a" and "b. A lone quote is both first and last, yet it stays, since a pair needs two
// characters.
INSTANTIATE_TEST_SUITE_P(
    Quotes, ReadRules,
    testing::Values(ReadCase{"double", "[S]\r\nk=  \"  v  \"  \r\n", "S", "k", "  v  "},
                    ReadCase{"single", "[S]\r\nk='v'\r\n", "S", "k", "v"},
                    ReadCase{"only the outer pair", "[S]\r\nk=\"'v'\"\r\n", "S", "k", "'v'"},
                    ReadCase{"mixed kept", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
                    ReadCase{"crossed kept", "[S]\r\nk='\"v'\"\r\n", "S", "k", "'\"v'\""},
                    ReadCase{"lone quote kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
                    ReadCase{"two quoted parts", "[S]\r\nk=\"a\" and \"b\"\r\n", "S", "k",
                             "a\" and \"b"},
                    ReadCase{"empty quotes", "[S]\r\nk=\"\"\r\n", "S", "k", ""}));

// In CP932 the second byte of a character can equal an ASCII bracket: ゾ is 83 5D and 5D is ']'. A
// search byte by byte would end that name in the middle of the character. A lead byte with no
// valid partner reads as U+FFFD, which is EF BF BD in the expected text. The literal "[A\x83\x5d"
// is split before B because a hex escape would otherwise take the B as another digit.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadRules,
    testing::Values(
        ReadCase{"utf-8 mark: the first header counts", "\xEF\xBB\xBF[S]\r\nk=日本語\r\n", "S",
                 "k", "日本語"},
        ReadCase{"utf-8 names", "\xEF\xBB\xBF[種類]\r\n名前=値\r\n", "種類", "名前", "値"},
        ReadCase{"utf-16", utf16("[S]\r\nk=日本語\r\n"), "S", "k", "日本語"},
        ReadCase{"utf-16 names and case", utf16("[Types(0)]\r\nszTypeName=基本\r\n"), "types(0)",
                 "SZTYPENAME", "基本"},
        ReadCase{"utf-16 lf only", utf16("[A]\nx=1\n[S]\nk=v\n"), "S", "k", "v"},
        ReadCase{"cp932 value", "[S]\r\nk=\x81\x9f\r\n", "S", "k", "◆"},
        ReadCase{"cp932 control bytes are themselves", "[S]\r\nk=a\x1a\x1c\x7f\r\n", "S", "k",
                 "a\x1a\x1c\x7f"},
        ReadCase{"cp932 control bytes beside a double-byte character",
                 "[S]\r\nk=\x82\xa0\x1a\x1c\x7f\x82\xa2\r\n", "S", "k", "あ\x1a\x1c\x7fい"},
        ReadCase{"cp932 names", "[\x90\x46]\r\n\x96\xbc=\x92\x6c\r\n", "色", "名", "値"},
        ReadCase{"cp932 trail byte 5D is no bracket", "[\x83\x5d]\r\nk=1\r\n", "ゾ", "k", "1"},
        ReadCase{"cp932 trail 5D then more",
                 "[A\x83\x5d"
                 "B]\r\nk=1\r\n",
                 "AゾB", "k", "1"},
        ReadCase{"cp932 trail 5B is no header", "[S]\r\n\x83\x5b=1\r\n", "S", "ゼ", "1"},
        ReadCase{"cp932 lone lead byte at the end is a damaged character", "[S]\r\nk=0\x82\r\n",
                 "S", "k", "0\xEF\xBF\xBD"}));

// Case must be folded by character, not by byte: turning F into f inside 90 46 gives 90 66, and
// one name would then answer for the other.
TEST(ReadRules, FoldingNeverTouchesATrailByte)
{
    // 90 46 is a character whose trail byte is 'F'; 90 66 (trail 'f') is another one.
    const QString other = cp932("\x90\x66");
    // If 90 66 did not decode to one character, the two checks for the default below could pass
    // without testing anything.
    ASSERT_EQ(other.size(), 1);
    const auto document = IniDocument::fromBytes("[\x90\x46]\r\n\x90\x46=1\r\n");
    EXPECT_EQ(document.read(s("色"), s("色"), s("-")), s("1"));
    EXPECT_EQ(document.read(other, s("色"), s("-")), s("-"));
    EXPECT_EQ(document.read(s("色"), other, s("-")), s("-"));
}

// A default is treated more gently than a value from the file: leading spaces, tabs and quotes
// stay and only spaces at the end go. In "d\t " the tab stops the trimming, which leaves "d\t".
TEST(ReadRules, DefaultLosesTrailingSpacesOnly)
{
    const auto document = IniDocument::fromBytes("[S]\r\nk=v\r\n");
    EXPECT_EQ(document.read(s("S"), s("x"), s("   d   ")), s("   d"));
    EXPECT_EQ(document.read(s("S"), s("x"), s("d\t ")), s("d\t"));
    EXPECT_EQ(document.read(s("X"), s("k"), s("\"q\"")), s("\"q\""));
    // QString's comparison treats null and empty as equal, so this does not settle which of the
    // two comes back.
    EXPECT_EQ(IniDocument().read(s("S"), s("k"), QString()), QString());
}

TEST(ReadRules, ManyReadsOnOneDocument)
{
    QByteArray file = "; header\r\n";
    for (int t = 0; t < 20; ++t)
        file += "[Types(" + QByteArray::number(t) + ")]\r\nszTypeName=T" + QByteArray::number(t) +
                "\r\n";
    const auto document = IniDocument::fromBytes(file);
    // Goes backwards, so each read after the first needs a section that lies before the one just
    // found; a lookup that only went on from its last hit would fail here.
    for (int t = 19; t >= 0; --t)
        EXPECT_EQ(document.read(QStringLiteral("Types(%1)").arg(t), s("szTypeName"), QString()),
                  QStringLiteral("T%1").arg(t));
}

// A section's keys in file order, each name once at its first line (ASCII case ignored), no
// comment and no line without a key; the reads that follow give the first line's value.
TEST(ReadRules, KeysListEachNameOnceAndReadsAgreeAfterwards)
{
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"cp932", "[A]\r\nx=0\r\n[S]\r\n;c=1\r\nk=1\r\n=e\r\nK=2\r\n\x90\x46=3\r\n"
                  "  j = 4\r\nno key\r\n\x90\x46=5\r\n[T]\r\nz=9\r\n"},
        {"utf-8", "\xEF\xBB\xBF[S]\nk=1\n=e\nK=2\n\xE8\x89\xB2=3\n  j = 4\n\xE8\x89\xB2=5\n"},
        {"utf-16", utf16("[S]\r\nk=1\r\n=e\r\nK=2\r\n色=3\r\n  j = 4\r\n色=5\r\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto document = IniDocument::fromBytes(c.file);
        EXPECT_EQ(document.read(s("S"), s("j"), QString()), s("4")); // before the listing too
        // The entry =e is not listed, although reading the empty key below gives e. K=2 and the
        // second 色 are dropped as repeats, and "  j = 4" is listed as j without its blanks.
        EXPECT_EQ(document.keys(s("S")), (QStringList{s("k"), s("色"), s("j")}));
        EXPECT_EQ(document.read(s("s"), s("K"), QString()), s("1"));
        EXPECT_EQ(document.read(s("S"), s("色"), QString()), s("3"));
        EXPECT_EQ(document.read(s("S"), s(""), QString()), s("e"));
        EXPECT_EQ(document.keys(s("S")), (QStringList{s("k"), s("色"), s("j")})); // again
        EXPECT_EQ(document.keys(s("none")), QStringList());
        // With their values, in one pass, all or those that start so.
        const QList<IniEntry> all{{s("k"), s("1")}, {s("色"), s("3")}, {s("j"), s("4")}};
        // Uses a fresh document, so entries must work with no earlier read or listing on the same
        // object.
        EXPECT_EQ(IniDocument::fromBytes(c.file).entries(s("S")), all);
        // The prefix ignores case, but the name comes back as the file spells it.
        EXPECT_EQ(document.entries(s("S"), u"K"), (QList<IniEntry>{{s("k"), s("1")}}));
        EXPECT_EQ(document.entries(s("none")), QList<IniEntry>());
    }
}

// Only the keys that start so are listed, each at the first line of its name; the values as
// reads give them.
TEST(ReadRules, EntriesThatStartSoComeWithTheirValuesAsReadsGiveThem)
{
    const QByteArray file = "[S]\r\nC[TXT]= \"a,b\" \r\nszName=x\r\nc[txt]=2\r\n\tc[Rul]\t=3\r\n"
                            ";C[X]=4\r\nC=5\r\nC[=6\r\nC[\x90\x46]=7\r\nCC[=8\r\n";
    const auto document = IniDocument::fromBytes(file);
    // Left out are c[txt]=2 as a repeat, ;C[X] as a comment, C because it is shorter than the
    // prefix, and CC[ because it starts differently. C[ equals the prefix and counts.
    const QList<IniEntry> expected{
        {s("C[TXT]"), s("a,b")}, {s("c[Rul]"), s("3")}, {s("C["), s("6")}, {s("C[色]"), s("7")}};
    EXPECT_EQ(document.entries(s("S"), u"c["), expected);
    QList<IniEntry> visited;
    // Section and prefix are in the other case than in the call above, and the same pairs must
    // arrive in the same order.
    document.visitEntries(s("s"), u"C[", [&](QStringView key, const QString &value) {
        visited.append({key.toString(), value});
    });
    EXPECT_EQ(visited, expected);
    for (const auto &[key, value] : expected)
        EXPECT_EQ(document.read(s("S"), key, QString()), value);
}

// The read buffer holds 1024 bytes of the file's own encoding; a character is never cut.
TEST(ReadCut, KeepsAtMost1024BytesOfWholeCharacters)
{
    struct Case {
        const char *what;
        QByteArray file;
        QString expected;
    };
    const QByteArray ascii(1500, 'a');
    // The single leading byte puts the pairs out of step with the limit: 1 + 511 * 2 = 1023, and
    // the next pair would end at 1025. So 511 pairs survive and one byte of the buffer stays
    // unused.
    QByteArray sjis = "a";
    QString sjisExpected = s("a");
    for (int i = 0; i < 600; ++i) {
        sjis += "\x81\x9f";
        if (i < 511)
            sjisExpected += s("◆");
    }
    // 341 characters take 1023 bytes, and the 342nd would need 1026.
    QString utf8Value;
    for (int i = 0; i < 400; ++i)
        utf8Value += s("日"); // three bytes each
    // 511 letters take 1022 bytes; the emoji needs four more, so it is dropped whole instead of
    // leaving half a surrogate pair.
    QString utf16Value = QString(511, u'a') + s("😀") + QString(100, u'b');
    // In the quoted case a cut made before unquoting would spend one of the 1024 bytes on the
    // opening quote. The mid(2) calls drop the mark from the second piece, so that the joined file
    // has one mark, at its start.
    const Case cases[] = {
        {"1500 ascii", "[S]\r\nk=" + ascii + "\r\n", QString(1024, u'a')},
        {"exactly 1024", "[S]\r\nk=" + QByteArray(1024, 'a'), QString(1024, u'a')},
        {"quotes go before the cut", "[S]\r\nk=\"" + ascii + "\"\r\n", QString(1024, u'a')},
        {"cp932 pair at the boundary", "[S]\r\nk=" + sjis + "\r\n", sjisExpected},
        {"utf-8 sequence at the boundary", "\xEF\xBB\xBF[S]\r\nk=" + utf8Value.toUtf8(),
         utf8Value.left(341)},
        {"utf-16 surrogate pair at the boundary",
         utf16("[S]\r\nk=") + utf16(utf16Value.toUtf8().constData()).mid(2), QString(511, u'a')},
        {"utf-16 plain", utf16("[S]\r\nk=") + utf16(ascii.constData()).mid(2), QString(512, u'a')},
    };
    for (const Case &c : cases) {
        const QString value = IniDocument::fromBytes(c.file).read(s("S"), s("k"), QString());
        EXPECT_EQ(value, c.expected) << c.what << ": got " << value.size() << " characters";
    }
}

TEST(Encoding, DetectedFromTheMark)
{
    EXPECT_EQ(IniDocument::fromBytes("\xEF\xBB\xBF[S]").encoding(), TextEncoding::Utf8Bom);
    EXPECT_EQ(IniDocument::fromBytes("\xFF\xFE").encoding(), TextEncoding::Utf16LeBom);
    // A big-endian mark is not recognised at this level and the bytes count as CP932; IniFile is
    // where such a file is refused.
    EXPECT_EQ(IniDocument::fromBytes("\xFE\xFF").encoding(), TextEncoding::Cp932);
    EXPECT_EQ(IniDocument::fromBytes("[S]").encoding(), TextEncoding::Cp932);
    EXPECT_EQ(IniDocument().encoding(), TextEncoding::Cp932);
    EXPECT_TRUE(IniDocument().bytes().isEmpty());
}

} // namespace
