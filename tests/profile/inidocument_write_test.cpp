/*
 * Checks that IniDocument::write changes no more bytes than an edit needs and that what it wrote
 * can be read back. Table rows give a file, a section and entries, and the whole resulting file is
 * compared, so a stray change anywhere fails the row. The tables cover replaced values, new keys,
 * new sections, mixed batches and encodings. Further tests compare a write of several sections
 * with the same writes made one by one, and require that refused text raises a ProfileError and
 * leaves the document as it was.
 */
#include "documenttext.h"

#include "platform/profileerror.h"
#include "profile/inidocument.h"

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

using DocumentText::utf16;

struct WriteCase {
    const char *what;
    QByteArray before;
    const char *section;
    // Pairs in the order the caller gives them, which matters: new keys are added in that order,
    // and of two values for one key the later one wins.
    QList<std::pair<const char *, const char *>> entries;
    QByteArray after;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.what;
}

class WriteRules : public testing::TestWithParam<WriteCase>
{
};

// Shared by all the tables below. The byte comparison shows what the edit did to the file, and the
// read-back shows that read and write agree on names, blanks and encoding.
TEST_P(WriteRules, EditsOnlyWhatItMust)
{
    const WriteCase &c = GetParam();
    auto document = IniDocument::fromBytes(c.before);
    QList<IniEntry> entries;
    for (const auto &[key, value] : c.entries)
        entries.append({s(key), s(value)});
    // All entries go in with a single call, so rows with several entries test one combined edit
    // and not a chain of small ones.
    document.write(s(c.section), entries);
    EXPECT_EQ(document.bytes(), c.after) << c.what;
    // What was written reads back; for a key given twice, the last value.
    for (const auto &entry : entries) {
        // The loop runs to the end without stopping at a match, so the last value wins. For k=1,
        // x=2, K=3 both k and K must read as 3. Names are compared trimmed and without case, as
        // the document matches them; the value is trimmed because read drops outer blanks, so " a
        // b " is stored as given but comes back as "a b".
        QString expected;
        for (const auto &[key, value] : entries) {
            if (key.trimmed().compare(entry.first.trimmed(), Qt::CaseInsensitive) == 0)
                expected = value.trimmed();
        }
        EXPECT_EQ(document.read(s(c.section), entry.first, s("<none>")), expected)
            << c.what << ": key " << entry.first.toStdString();
    }
}

// A replacement covers everything from the equals sign to the line end, so old blanks around the
// value go with it, while indentation, the key's spelling and the line end stay: " \tk \t= old
// \t" becomes " \tk \t=v". A last line without a line end does not gain one. Where a key or
// section occurs twice the first is edited, because that is the one read finds.
INSTANTIATE_TEST_SUITE_P(
    Replace, WriteRules,
    testing::Values(
        WriteCase{
            "in place", "[S]\r\nk=old\r\nx=1\r\n", "S", {{"k", "new"}}, "[S]\r\nk=new\r\nx=1\r\n"},
        WriteCase{"cp932 control bytes are themselves",
                  "[S]\r\nk=old\r\n",
                  "S",
                  {{"k", "a\x1a\x1c\x7f"}},
                  "[S]\r\nk=a\x1a\x1c\x7f\r\n"},
        WriteCase{"cp932 control bytes beside a double-byte character",
                  "[S]\r\nk=old\r\n",
                  "S",
                  {{"k", "あ\x1a\x1c\x7fい"}},
                  "[S]\r\nk=\x82\xa0\x1a\x1c\x7f\x82\xa2\r\n"},
        WriteCase{"names keep their case",
                  "[sEc]\r\nKEY=old\r\n",
                  "SEC",
                  {{"key", "Val"}},
                  "[sEc]\r\nKEY=Val\r\n"},
        WriteCase{"everything before the value stays",
                  "[S]\n \tk \t= old  \t\n;c\n",
                  "S",
                  {{"k", "v"}},
                  "[S]\n \tk \t=v\n;c\n"},
        WriteCase{
            "same value leaves the bytes", "[S]\r\nk=v\r\n", "S", {{"k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"unterminated last line stays so",
                  "[S]\r\nk=old",
                  "S",
                  {{"k", "new"}},
                  "[S]\r\nk=new"},
        WriteCase{"first of duplicate keys",
                  "[S]\r\nk=1\r\nk=2\r\n",
                  "S",
                  {{"k", "9"}},
                  "[S]\r\nk=9\r\nk=2\r\n"},
        WriteCase{"first of duplicate sections",
                  "[S]\r\nk=1\r\n[S]\r\nk=2\r\n",
                  "S",
                  {{"k", "9"}},
                  "[S]\r\nk=9\r\n[S]\r\nk=2\r\n"},
        WriteCase{"key above every header untouched",
                  "k=0\r\n[S]\r\n",
                  "S",
                  {{"k", "1"}},
                  "k=0\r\n[S]\r\nk=1\r\n"},
        WriteCase{"other sections and comments untouched",
                  "; top\r\n\r\n[A]\r\nk=1\r\n;c\r\n[S]\r\nk=old\r\n\r\n[B]\nk=3\r",
                  "S",
                  {{"k", "new"}},
                  "; top\r\n\r\n[A]\r\nk=1\r\n;c\r\n[S]\r\nk=new\r\n\r\n[B]\nk=3\r"},
        WriteCase{"value with spaces written as given",
                  "[S]\r\nk=1\r\n",
                  "S",
                  {{"k", " a b "}},
                  "[S]\r\nk= a b \r\n"},
        WriteCase{"empty value", "[S]\r\nk=1\r\n", "S", {{"k", ""}}, "[S]\r\nk=\r\n"}));

// A new key goes right below the section's last key, or below the header if there is none, so
// comments and blank lines that follow are pushed down and not split from what comes after. A last
// line without an end gets one first. New lines use the file's own line end, and CRLF when the
// file has none. In "\r[S]\n\n;c" the first line end is a CR, but "k=v\r" put before the blank
// line's "\n" would merge with it into one CRLF and swallow the blank line, so CRLF is written
// there.
INSTANTIATE_TEST_SUITE_P(
    NewKey, WriteRules,
    testing::Values(
        WriteCase{"after the last key, comments and blank lines below",
                  "[S]\r\na=1\r\n;c\r\n\r\n[T]\r\nb=2\r\n",
                  "S",
                  {{"z", "9"}},
                  "[S]\r\na=1\r\nz=9\r\n;c\r\n\r\n[T]\r\nb=2\r\n"},
        WriteCase{"comment between keys stays",
                  "[S]\r\na=1\r\n;c\r\nb=2\r\n;d\r\n",
                  "S",
                  {{"z", "9"}},
                  "[S]\r\na=1\r\n;c\r\nb=2\r\nz=9\r\n;d\r\n"},
        WriteCase{"section with only its header",
                  "[S]\r\n;c\r\n[T]\r\n",
                  "S",
                  {{"k", "v"}},
                  "[S]\r\nk=v\r\n;c\r\n[T]\r\n"},
        WriteCase{"after an unterminated last key",
                  "[S]\r\na=1",
                  "S",
                  {{"k", "v"}},
                  "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"after an unterminated header", "[S]", "S", {{"k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"lf file gets lf", "[S]\na=1\n", "S", {{"k", "v"}}, "[S]\na=1\nk=v\n"},
        WriteCase{"cr file gets cr", "[S]\ra=1\r", "S", {{"k", "v"}}, "[S]\ra=1\rk=v\r"},
        WriteCase{"cr line end never joins a following blank lf line",
                  "\r[S]\n\n;c",
                  "S",
                  {{"k", "v"}},
                  "\r[S]\nk=v\r\n\n;c"},
        WriteCase{"cr line end never joins a following blank lf line, two keys",
                  "\r[S]\n\n;c",
                  "S",
                  {{"k", "v"}, {"z", "w"}},
                  "\r[S]\nk=v\r\nz=w\r\n\n;c"},
        WriteCase{"key spaces trimmed", "[S]\r\n", "S", {{"  k  ", "v"}}, "[S]\r\nk=v\r\n"}));

// A section the file lacks goes to the very end, below any closing comment. If the last line is
// open it is ended first; otherwise "x=1" and "[B]" would run together and the header would become
// part of the value. A file that holds only a mark keeps it in front of the new header.
INSTANTIATE_TEST_SUITE_P(
    NewSection, WriteRules,
    testing::Values(
        WriteCase{"appended at the end",
                  "[A]\r\nx=1\r\n",
                  "B",
                  {{"k", "v"}},
                  "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"line end first when missing",
                  "[A]\r\nx=1",
                  "B",
                  {{"k", "v"}},
                  "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"lf file", "[A]\nx=1\n", "B", {{"k", "v"}}, "[A]\nx=1\n[B]\nk=v\n"},
        WriteCase{"empty file", "", "S", {{"k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"mark only", "\xEF\xBB\xBF", "S", {{"k", "v"}}, "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
        WriteCase{"section spaces trimmed", "", "  S  ", {{"k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"text after the last section",
                  "[A]\r\n;end",
                  "B",
                  {{"k", "v"}},
                  "[A]\r\n;end\r\n[B]\r\nk=v\r\n"}));

// Existing keys are changed where they stand, whatever their place in the list, and new ones
// follow the last key in list order: n1, b, n2, a leaves a=10, b=20, then n1 and n2. In
// "[S]\r\nk=" the empty value and the place for the new line are the same offset, so the value has
// to go in before the line end and n=2. A key given twice makes one line, with the place and
// spelling of the first and the value of the last.
INSTANTIATE_TEST_SUITE_P(
    Batch, WriteRules,
    testing::Values(WriteCase{"replaced and new keys in one pass",
                              "[A]\r\n[S]\r\na=1\r\nb=2\r\n;c\r\n",
                              "S",
                              {{"n1", "x"}, {"b", "20"}, {"n2", "y"}, {"a", "10"}},
                              "[A]\r\n[S]\r\na=10\r\nb=20\r\nn1=x\r\nn2=y\r\n;c\r\n"},
                    WriteCase{"empty last value replaced and a key added",
                              "[S]\r\nk=",
                              "S",
                              {{"k", "1"}, {"n", "2"}},
                              "[S]\r\nk=1\r\nn=2\r\n"},
                    WriteCase{"new section with many keys",
                              "[A]\r\n",
                              "S",
                              {{"a", "1"}, {"b", "2"}},
                              "[A]\r\n[S]\r\na=1\r\nb=2\r\n"},
                    WriteCase{"the same key twice: the last value",
                              "[S]\r\n",
                              "S",
                              {{"k", "1"}, {"x", "2"}, {"K", "3"}},
                              "[S]\r\nk=3\r\nx=2\r\n"}));

// New text is written in the encoding the file already has, and a mark stays at the front. The
// CP932 results are spelled as bytes because the characters in this source are UTF-8: 色 becomes 90
// 46 and ◆ becomes 81 9F. The UTF-16 rows also show that added brackets and line ends are two
// bytes wide like the rest.
INSTANTIATE_TEST_SUITE_P(Encodings, WriteRules,
                         testing::Values(WriteCase{"utf-8 mark kept, utf-8 written",
                                                   "\xEF\xBB\xBF[S]\r\nk=1\r\n",
                                                   "S",
                                                   {{"k", "日本"}, {"名", "値"}},
                                                   "\xEF\xBB\xBF[S]\r\nk=日本\r\n名=値\r\n"},
                                         WriteCase{"utf-8 first header is found",
                                                   "\xEF\xBB\xBF[S]\r\nk=1\r\n",
                                                   "S",
                                                   {{"k", "2"}},
                                                   "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
                                         WriteCase{"cp932 written",
                                                   "[S]\r\n",
                                                   "色",
                                                   {{"k", "◆"}},
                                                   "[S]\r\n[\x90\x46]\r\nk=\x81\x9f\r\n"},
                                         WriteCase{"cp932 section with trail 5D",
                                                   "[\x83\x5d]\r\nk=1\r\n",
                                                   "ゾ",
                                                   {{"k", "2"}},
                                                   "[\x83\x5d]\r\nk=2\r\n"},
                                         WriteCase{"utf-16",
                                                   utf16("[S]\r\nk=1\r\n"),
                                                   "S",
                                                   {{"k", "日本"}, {"n", "v"}},
                                                   utf16("[S]\r\nk=日本\r\nn=v\r\n")},
                                         WriteCase{"utf-16 new section, lf",
                                                   utf16("[A]\nx=1"),
                                                   "種類",
                                                   {{"k", "v"}},
                                                   utf16("[A]\nx=1\n[種類]\nk=v\n")}));

// Several sections in one pass leave the bytes that writing them one after the other does: where
// sections meet at the end of the file, a section named twice, and sections the file lacks.
TEST(WriteRules, SeveralSectionsInOnePassMatchOneAfterAnother)
{
    using Batch = QList<IniSectionEntries>;
    // One key that most of the files already have and one they lack, so a single list causes both
    // a replacement and an insertion.
    const QList<IniEntry> kv = {{s("k"), s("v")}, {s("new"), s("n")}};
    // In the first case X comes before A in the batch, and both need to insert at the same offset,
    // the end of the file. A's new key still has to come first, or it would land under [X]. In the
    // case with "a ", the name matches A after trimming and folding, so its x=3 must replace the
    // x=1 that the earlier part of the same batch adds, giving k=2, x=3, y=4.
    const struct {
        const char *what;
        QByteArray before;
        Batch batch;
    } cases[] = {
        {"new sections after a key added to the last one, no final line end",
         "[A]\r\nk=1",
         {{s("X"), kv}, {s("A"), kv}, {s("Y"), kv}}},
        {"the last section empty, lf", "[A]\nk=1\n[B]\n", {{s("B"), kv}, {s("A"), kv}}},
        {"lone cr before a lf line", "[A]\rk=1\r[B]\n\rk=2\r", {{s("A"), kv}, {s("B"), kv}}},
        {"a section named twice, in different case",
         "[A]\r\nk=1\r\n",
         {{s("A"), {{s("k"), s("2")}, {s("x"), s("1")}}},
          {s("a "), {{s("x"), s("3")}, {s("y"), s("4")}}}}},
        {"a new section named twice",
         "[A]\r\n",
         {{s("N"), {{s("k"), s("1")}}},
          {s("A"), kv},
          {s("n"), {{s("k"), s("2")}, {s("j"), s("3")}}}}},
        {"a duplicate section and key in the file",
         "[A]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\n",
         {{s("A"), kv}}},
        {"an empty entry list among others", "", {{s("A"), {}}, {s("B"), kv}, {s("A"), {}}}},
        {"utf-16, in reverse file order",
         utf16("[A]\r\nk=1\r\n[B]\r\nk=2"),
         {{s("B"), kv}, {s("C"), kv}, {s("A"), kv}}},
        {"cp932 names", "[\x83\x5d]\r\nk=1\r\n", {{s("ゾ"), kv}, {s("色"), {{s("鍵"), s("値")}}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Writing one section at a time is the reference here; its own results are pinned down by
        // the tables above, so no expected bytes are spelled out.
        auto oneByOne = IniDocument::fromBytes(c.before);
        for (const IniSectionEntries &part : c.batch)
            oneByOne.write(part.section, part.entries);
        auto together = IniDocument::fromBytes(c.before);
        together.write(c.batch);
        EXPECT_EQ(together.bytes(), oneByOne.bytes());
    }
}

// An empty list must not create the section: no [T] appears, and the open last line does not even
// gain a line end.
TEST(WriteRules, AnEmptyBatchChangesNothing)
{
    auto document = IniDocument::fromBytes("[S]");
    document.write(s("T"), {});
    EXPECT_EQ(document.bytes(), QByteArray("[S]"));
}

// Text that would break the file or not read back is refused, and the document stays as it was.
TEST(WriteRefusal, LeavesTheDocumentUnchanged)
{
    struct Case {
        const char *what;
        QByteArray file;
        QString section;
        QList<IniEntry> entries;
    };
    const QByteArray plain = "[S]\r\nk=1\r\n";
    const QByteArray utf8 = "\xEF\xBB\xBF[S]\r\nk=1\r\n";
    const QList<IniEntry> good = {{s("k"), s("2")}};
    // Several rows are refused because the text would read back as something else. A tab at the
    // edge of a name is trimmed when the file is read but kept in the caller's argument, so [S\t]
    // could not be found again as "S\t". A key that starts with ';' would become a comment, and
    // one that starts with '[' a header. The lengths passed to fromUtf16 keep the zero characters,
    // which would otherwise end the text.
    const Case cases[] = {
        {"cr in a value", plain, s("S"), {{s("k"), s("a\rb")}}},
        {"lf in a value", plain, s("S"), {{s("k"), s("a\nb")}}},
        {"lf in a key", plain, s("S"), {{s("k\nx"), s("1")}}},
        {"cr in a section", plain, s("S\r"), good},
        {"nul in a value", plain, s("S"), {{s("k"), QString::fromUtf16(u"a\0b", 3)}}},
        {"nul in a key", plain, s("S"), {{QString::fromUtf16(u"k\0x", 3), s("1")}}},
        {"nul in a section", plain, QString::fromUtf16(u"S\0", 2), good},
        {"nul in a utf-8 value", utf8, s("S"), {{s("k"), QString::fromUtf16(u"\0", 1)}}},
        {"bracket in a section", plain, s("a]b"), good},
        {"tab at a section's end", plain, s("S\t"), good},
        {"equals in a key", plain, s("S"), {{s("a=b"), s("1")}}},
        {"key starting with a semicolon", plain, s("S"), {{s(";k"), s("1")}}},
        {"key starting with a bracket", plain, s("S"), {{s("[k"), s("1")}}},
        {"empty key", plain, s("S"), {{s("  "), s("1")}}},
        {"tab before a key", plain, s("S"), {{s("\tk"), s("1")}}},
        {"a good entry, then a bad one", plain, s("S"), {{s("k"), s("2")}, {s("x"), s("\n")}}},
        {"emoji in a cp932 value", plain, s("S"), {{s("k"), s("😀")}}},
        {"euro sign in a cp932 key", plain, s("S"), {{s("€"), s("1")}}},
        {"hangul in a cp932 section", plain, s("한"), good},
        {"lone surrogate in a utf-8 value", utf8, s("S"), {{s("k"), QString(QChar(0xD800))}}},
    };
    for (const Case &c : cases) {
        // A new document for each row, so an edit that wrongly went through cannot affect the next
        // one.
        auto document = IniDocument::fromBytes(c.file);
        try {
            document.write(c.section, c.entries);
            // Records the failure without leaving the test, so the byte comparison below and the
            // remaining rows still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ProfileError &e) {
            EXPECT_EQ(e.kind(), ProfileError::Kind::BadText) << c.what;
            EXPECT_NE(e.code(), FailureReason::Code::Unknown) << c.what;
        }
        // Matters most for the row with a good entry before a bad one: k must still be 1, so
        // nothing may be applied before the whole list is accepted.
        EXPECT_EQ(document.bytes(), c.file) << c.what;
    }
}

TEST(WriteRefusal, NamesTheTextAndTheEncoding)
{
    // No mark, so the document is CP932; the error reports that encoding as Shift_JIS.
    auto document = IniDocument::fromBytes("[S]\r\n");
    try {
        document.write(s("S"), {{s("C[TXT]"), s("😀")}});
        FAIL() << "accepted";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.code(), FailureReason::Code::ValueNotEncodable) << e.what();
        // The reason names the key whose value was refused, not the value itself.
        EXPECT_EQ(e.reason().name, s("C[TXT]"));
        EXPECT_EQ(e.reason().encoding, s("Shift_JIS"));
    }
}

TEST(WriteRules, SurvivesManyWritesAndKeepsOneSection)
{
    auto document = IniDocument::fromBytes("[Other]\r\nn=1\r\n");
    // The first round creates the five sections and the later ones must find and replace their
    // entries. If a lookup failed on a document that had already been edited, a second [Types(3)]
    // would be appended and the count below would be 3.
    for (int round = 0; round < 3; ++round) {
        for (int t = 0; t < 5; ++t)
            document.write(QStringLiteral("Types(%1)").arg(t),
                           {{s("C[TXT]"), QStringLiteral("%1,%2").arg(round).arg(t)}});
    }
    EXPECT_EQ(document.bytes().count("[Types(3)]"), 1);
    // The last write to this section was round 2 with t = 3, hence "2,3"; the names are in another
    // case than the one written.
    EXPECT_EQ(document.read(s("types(3)"), s("c[txt]"), QString()), s("2,3"));
    EXPECT_EQ(document.read(s("Other"), s("n"), QString()), s("1"));
}

} // namespace
