// The editor's own reading of a profile file's lines, and the writes that it reads back.
#include "editor/editorprofile.h"
#include "platform/profileerror.h"
#include "testtext.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pigmara;

namespace
{

// Builds a new EditorProfile for each call, so no lookup can lean on what an earlier one left
// behind. An empty optional means no such key line, which differs from a key line with an empty
// value.
std::optional<QString> valueIn(const QByteArray &bytes, const char *section, const char *key)
{
    return EditorProfile(IniDocument::fromBytes(bytes)).value(s(section), s(key));
}

} // namespace

// Each row is a whole small file with one question put to it. Where a row expects the value of
// another section or of an earlier key, that shows which line the lookup took: with [B], then "[A]
// ", then k=v, the key still belongs to B, because the blank after ']' keeps the second line from
// opening a section.
TEST(EditorProfile, ReadsLinesAsTheEditorsReaderDoes)
{
    // In the row with \x83\x5d the two bytes are one character of code page 932, whose second byte
    // equals ']'. A scan by single bytes would see a closed bracket there and start a new section,
    // and k would be lost to B.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *section;
        const char *key;
        // Holds one of three things: nullopt for no key, a text for the value, or a null pointer
        // for the long value of 5000 x, which is built at the check and not written out in the
        // table.
        std::optional<const char *> value; // nullopt: the editor finds none
    } cases[] = {
        {"key and value untrimmed", "[A]\r\nk= v \r\n", "A", "k", " v "},
        {"a blank before '=' is part of the key", "[A]\r\nk =v\r\n", "A", "k", std::nullopt},
        {"split at the first '='", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"names compared with their case", "[A]\r\nK=v\r\n", "A", "k", std::nullopt},
        {"the section's case too", "[a]\r\nk=v\r\n", "A", "k", std::nullopt},
        {"the first of two keys", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
        {"the first of two sections", "[A]\r\nk=1\r\n[A]\r\nk=2\r\nj=3\r\n", "A", "j",
         std::nullopt},
        {"lines end at a lone CR", "[A]\rk=1\rj=2", "A", "j", "2"},
        {"and at a lone LF", "[A]\nk=1\nj=2\n", "A", "j", "2"},
        {"a blank after ']' is no section line", "[B]\r\n[A] \r\nk=v\r\n", "B", "k", "v"},
        {"nor one before '['", "[B]\r\n [A]\r\nk=v\r\n", "A", "k", std::nullopt},
        {"a section line holds no '='", "[B]\r\n[A=]\r\nk=v\r\n", "B", "k", "v"},
        {"lines before the first section are no one's", "k=v\r\n[A]\r\n", "A", "k", std::nullopt},
        {"after a byte-order mark", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
        {"a value read whole", "[A]\r\nk=" + QByteArray(5000, 'x') + "\r\n", "A", "k", nullptr},
        // Two names whose hashes are the same (as the lookup makes them) are told apart.
        {"the later of two names of one hash", "[S107817]\r\nk=2\r\n[S43567]\r\nk=1\r\n", "S43567",
         "k", "1"},
        {"the earlier of two names of one hash",
         "[S107817]\r\nk=2\r\n[S43567]\r\nk=1\r\n[S107817]\r\nk=3\r\n", "S107817", "k", "2"},
        {"a ']' byte of a double-byte character ends no section line",
         "[B]\r\n[\x83\x5d\r\nk=v\r\n", "B", "k", "v"},
        {"the key after a blank within a line is no key line", "[A]\r\nx k=1\r\nk=2\r\n", "A", "k",
         "2"},
        {"nor within a value", "[A]\r\nj=k=1\r\n", "A", "k", std::nullopt},
        {"the next section's key is not the section's", "[A]\r\nk\r\n[B]\r\nk=1\r\n", "A", "k",
         std::nullopt},
        {"a key line the file ends with", "[A]\r\nj=0\nk=", "A", "k", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> read = valueIn(c.bytes, c.section, c.key);
        // The optional is tested before the pointer in it, and the null pointer is dealt with here
        // so that s() is not given one below.
        if (c.value && !*c.value)
            EXPECT_EQ(read, QString(5000, u'x'));
        else
            EXPECT_EQ(read, c.value ? std::optional<QString>(s(*c.value)) : std::nullopt);
    }
}

// The near lines of a section are those that look like its line but are not the one read. In the
// first row the first exact [A] is left out, while the second exact [A] is named, since its keys
// are out of reach behind the first.
TEST(EditorProfile, NamesTheLinesNearASectionWhereverTheLookupsStopped)
{
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList near; // of section A, in file order
    } cases[] = {
        {"another case, blanks around the name or the brackets, a later exact line",
         "[a]\r\nk=1\r\n[A]\r\n[ A ]\r\n\t [A]\r\n[A] \r\n[A]\r\n",
         {s("[a]"), s("[ A ]"), s("\t [A]"), s("[A] "), s("[A]")}},
        {"text before the bracket, an '=', another name: none",
         "[A]\r\nx [A]\r\n[A]=1\r\n[AB]\r\n  [B] [A]\r\n\x01[A]\r\n",
         {}},
        {"a line with a second bracket once",
         "[B]\r\n  [a] [A]\r\n[B]\r\n [a]x[a]\r\n",
         {s("  [a] [A]"), s(" [a]x[a]")}},
        {"no exact line: every near one", "[B]\r\n [a]\r\n[a]\r\n", {s(" [a]"), s("[a]")}},
        {"lines ending at a lone CR, the last without its end",
         "[B]\r [a]\r[A]\r [A] ",
         {s(" [a]"), s(" [A] ")}},
        {"in UTF-8 with a mark, a name of other units",
         "\xEF\xBB\xBF[A]\r\n [a]\r\n[\xE3\x80\x80"
         "A]\r\n[\xC3\x81]\r\n",
         {s(" [a]"), QStringLiteral(u"[\u3000A]")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The lookups made before stop their scan at different places: the lines named are
        // the same.
        for (const char *before : {"", "A", "B", "a", "Z"}) {
            // The empty text stands for no lookup at all. Z is a section of none of the rows, so
            // that lookup finds nothing, while the others may succeed early in the file.
            SCOPED_TRACE(before);
            // Made anew for each name, so that exactly one lookup, or none, comes before the
            // question.
            const EditorProfile profile(IniDocument::fromBytes(c.bytes));
            // Called for what it does to the profile's scan; its answer is not looked at.
            if (*before)
                profile.hasSection(s(before));
            // Asked twice because the first call may itself move the scan on. The second starts
            // from there and must still give the lines from the top of the file, none missing and
            // none doubled.
            EXPECT_EQ(profile.nearSectionLines(s("A")), c.near);
            EXPECT_EQ(profile.nearSectionLines(s("A")), c.near) << "asked again";
        }
    }
    // In UTF-16 every unit is two bytes.
    const QByteArray utf16("\xFF\xFE[\0B\0]\0\r\0\n\0 \0[\0a\0]\0\r\0\n\0", 24);
    // The length of 24 is given because the text holds zero bytes, at the first of which a plain C
    // string would end: 2 bytes of mark and 11 units of 2 bytes each.
    EXPECT_EQ(EditorProfile(IniDocument::fromBytes(utf16)).nearSectionLines(s("A")),
              QStringList{s(" [a]")});
}

// The whole file is compared byte by byte, so a changed blank line, note or line end fails a row
// just as a wrong value does. New lines follow the reader's rules: with two [A] sections the key
// goes under the first, even though the second already has a k, because a lookup does not go on to
// the second.
TEST(EditorProfile, WritesWhereTheEditorReadsAndLeavesEveryOtherLine)
{
    const struct {
        const char *what;
        QByteArray before;
        // Applied as one list: a section may come twice in it, and for a key given twice the later
        // value is written, in one line.
        QList<IniSectionEntries> sections;
        QByteArray after;
    } cases[] = {
        {"the exact key's first line, not the near ones",
         "[A]\r\nk =0\r\nK=0\r\nk=0\r\nk=1\r\n",
         {{s("A"), {{s("k"), s("9")}}}},
         "[A]\r\nk =0\r\nK=0\r\nk=9\r\nk=1\r\n"},
        {"a new key after the section's last key, in the file's line ends",
         "[A]\nk=0\n\n; note\n[B]\n",
         {{s("A"), {{s("j"), s("1")}}}},
         "[A]\nk=0\nj=1\n\n; note\n[B]\n"},
        {"a section that is there only in another case is added",
         "[a]\r\nk=0\r\n",
         {{s("A"), {{s("k"), s("1")}}}},
         "[a]\r\nk=0\r\n[A]\r\nk=1\r\n"},
        {"after a last line without its end",
         "[A]\r\nk=0",
         {{s("A"), {{s("j"), s("1")}}}},
         "[A]\r\nk=0\r\nj=1\r\n"},
        {"a section named twice: the later value",
         "[A]\r\nk=0\r\n",
         {{s("A"), {{s("k"), s("1")}, {s("j"), s("2")}}}, {s("A"), {{s("j"), s("3")}}}},
         "[A]\r\nk=1\r\nj=3\r\n"},
        {"into the first of two sections",
         "[A]\r\n[A]\r\nk=0\r\n",
         {{s("A"), {{s("k"), s("1")}}}},
         "[A]\r\nk=1\r\n[A]\r\nk=0\r\n"},
        {"a key with blanks, exactly",
         "[A]\r\n",
         {{s("A"), {{s(" k "), s("1")}}}},
         "[A]\r\n k =1\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the document and gives back the new bytes; no file on disk is involved.
        EXPECT_EQ(EditorProfile::written(IniDocument::fromBytes(c.before), c.sections), c.after);
    }
    // One list into many sections, their keys in other orders, each line found all the same.
    const QList<IniEntry> both{{s("k"), s("1")}, {s("j"), s("2")}};
    // A has the keys in the list's order, B has them reversed with x between, and C lacks j. So a
    // search that only went forward from the last key found would miss k or j in B, and in C the
    // missing j must be added after k.
    EXPECT_EQ(EditorProfile::written(
                  IniDocument::fromBytes("[A]\r\nk=0\r\nj=0\r\n[B]\r\nj=0\r\nx=0\r\nk=0\r\n"
                                         "[C]\r\nk=0\r\n"),
                  {{s("A"), both}, {s("B"), both}, {s("C"), both}}),
              "[A]\r\nk=1\r\nj=2\r\n[B]\r\nj=2\r\nx=0\r\nk=1\r\n[C]\r\nk=1\r\nj=2\r\n");
    // In UTF-16 every unit written is two bytes.
    const QByteArray utf16 = QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0", 12);
    const QByteArray written =
        EditorProfile::written(IniDocument::fromBytes(utf16), {{s("A"), {{s("k"), s("1")}}}});
    // The old bytes must come first and unchanged, with no second mark, then k=1 and its line end
    // as 5 units. The escape \000 is spelt with three digits so that the 1 after it stays a
    // character of its own.
    EXPECT_EQ(written, utf16 + QByteArray("k\0=\0001\0\r\0\n\0", 10));
}

// Each entry here would come back as something else. The key k=j with the value v would make the
// line k=j=v, which is read as the key k with the value j=v; a CR in a value would end its line,
// leaving only the part before it.
TEST(EditorProfile, RefusesWhatTheEditorWouldNotReadBack)
{
    using Code = FailureReason::Code;
    const struct {
        QString section;
        IniEntry entry;
        Code code;
    } cases[] = {
        {s("A]"), {s("k"), s("v")}, Code::SectionNameRefused},
        {s("A\n"), {s("k"), s("v")}, Code::SectionNameBreak},
        {s("A"), {s("k=j"), s("v")}, Code::KeyNameRefused},
        {s("A"), {QString(), s("v")}, Code::KeyNameRefused},
        {s("A"), {s(";k"), s("v")}, Code::KeyNameRefused},
        {s("A"), {s("k"), s("v\rw")}, Code::ValueBreak},
        {s("A"), {s("k"), s("😀")}, Code::ValueNotEncodable}, // code page 932
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.code));
        try {
            // The file has no byte-order mark, so the text has to fit its code page, and a
            // character without a code there is refused.
            EditorProfile::written(IniDocument::fromBytes("[A]\r\n"), {{c.section, {c.entry}}});
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "written";
        } catch (const ProfileError &e) {
            // The reason is checked too, since a refusal for the wrong cause would otherwise pass.
            EXPECT_EQ(e.code(), c.code);
        }
    }
}
