// "pigmara --import THEME OUT.col" and "--from-vscode": the colour file written, what is refused.
#include "app/themeconvert.h"
#include "platform/writefault.h"
#include "testfiles.h"
#include "testtext.h"

#include <QFile>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const QString Theme = QStringLiteral(PIGMARA_TEST_DATA "/vscode/small-dark.json");

// "// テキストエディタ色設定 Ver3" in code page 932, as the editor's 1.x and 2.x lines import it.
const QByteArray Header = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n");

using ThemeConvert::Existing;

class VsCodeConvertTest : public ::testing::Test
{
protected:
    ~VsCodeConvertTest() override { setWriteFault({}); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VsCodeConvertTest, WritesANewColourFileTheEditorImports)
{
    const QString out = path("small.col");
    const ThemeConvert::Outcome outcome = ThemeConvert::run(Theme, out, Existing::Refuse);
    EXPECT_TRUE(outcome.written) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.text.contains(s("Small Dark"))) << outcome.text.toStdString();
    const QByteArray bytes = readBytes(out);
    EXPECT_TRUE(bytes.startsWith(Header + "\r\n[SakuraColor]\r\n"))
        << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    // Included background, including file's text colour; the comment rule of the including file
    // after the included one; the selection drawn over the background; bold from the style.
    for (const char *line : {"C[TXT]=1,0,e0e0e0,202020,0\r\n", "C[CMT]=1,0,60a060,202020,0\r\n",
                             "C[KW1]=1,1,ff80c0,202020,0\r\n", "C[SQT]=1,0,60a0e0,202020,0\r\n",
                             "C[SEL]=1,0,e0e0e0,604028,0\r\n"})
        EXPECT_TRUE(bytes.contains(line)) << line;
    EXPECT_EQ(bytes.count("\r\nC["), 57); // every item of today's editor
}

TEST_F(VsCodeConvertTest, LeavesAnExistingFileAloneUnlessForcedAndWritesNothingForABadTheme)
{
    const QString existing = path("mine.col");
    const QByteArray before = Header + "\r\n[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n"
                                       "; kept\r\n\r\n";
    writeBytes(existing, before);
    ThemeConvert::Outcome outcome = ThemeConvert::run(Theme, existing, Existing::Refuse);
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.text.contains(s("--force"))) << outcome.text.toStdString();
    EXPECT_EQ(readBytes(existing), before);

    outcome = ThemeConvert::run(Theme, existing, Existing::Replace);
    EXPECT_TRUE(outcome.written) << outcome.text.toStdString();
    const QByteArray after = readBytes(existing);
    EXPECT_TRUE(after.contains("C[TXT]=1,0,e0e0e0,202020,0\r\n"));
    EXPECT_TRUE(after.startsWith(Header)); // replaced whole

    const QString bad = path("bad.json");
    writeBytes(bad, "{\"colors\": {\"editor.background\": \"#000\"}"); // no closing brace
    for (const Existing existing_ : {Existing::Refuse, Existing::Replace}) {
        outcome = ThemeConvert::run(bad, path("new.col"), existing_);
        EXPECT_FALSE(outcome.written);
        EXPECT_TRUE(outcome.text.contains(QDir::toNativeSeparators(bad)))
            << outcome.text.toStdString();
        outcome = ThemeConvert::run(bad, existing, Existing::Replace);
        EXPECT_FALSE(outcome.written);
    }
    EXPECT_EQ(entries(m_dir.path()), QStringList({s("bad.json"), s("mine.col")}));
    EXPECT_EQ(readBytes(existing), after);
}

// Replacing a file that is no colour file still leaves one the editor's import takes: its first
// line the Ver3 header, every item there.
TEST_F(VsCodeConvertTest, ReplacesAnyFileWithAColourFileTheEditorImports)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"notes.txt", "hello\nworld\n"},
        {"empty.col", ""},
        {"other.ini", "[Other]\r\nkey=value\r\n"},
        {"noheader.col", "[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.name), c.bytes);
        const ThemeConvert::Outcome outcome =
            ThemeConvert::run(Theme, path(c.name), Existing::Replace);
        EXPECT_TRUE(outcome.written) << outcome.text.toStdString();
        const QByteArray after = readBytes(path(c.name));
        EXPECT_TRUE(after.startsWith(Header + "\r\n[SakuraColor]\r\n"));
        EXPECT_EQ(after.count("\r\nC["), 57);
    }
}

// A file made by another program after the name was found free is not written into.
TEST_F(VsCodeConvertTest, NeverWritesIntoAFileMadeWhileTheThemeWasConverted)
{
    const QString out = path("race.col");
    const QByteArray theirs = "made meanwhile\n";
    setWriteFault([&](WriteStep step) {
        if (step == WriteStep::Commit && !QFile::exists(out))
            writeBytes(out, theirs);
        return 0;
    });
    const ThemeConvert::Outcome outcome = ThemeConvert::run(Theme, out, Existing::Refuse);
    setWriteFault({});
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.text.contains(s("--force"))) << outcome.text.toStdString();
    EXPECT_EQ(readBytes(out), theirs);
    EXPECT_EQ(entries(m_dir.path()), QStringList({s("race.col")}));
}

// OUT naming the theme or a file it includes, by its name or through a link, is refused even
// with --force, and the theme stays as it was.
TEST_F(VsCodeConvertTest, RefusesToWriteIntoTheThemeOrAFileItIncludes)
{
    const QByteArray base = R"({"colors": {"editor.background": "#101010"}})";
    const QByteArray top = R"({"name": "Top", "include": "base.json"})";
    writeBytes(path("base.json"), base);
    writeBytes(path("top.json"), top);
    // A second name of the theme on both systems; on Linux a symbolic link to it too (on Windows
    // making one needs a privilege, and QFile::link makes a shortcut there).
    ASSERT_TRUE(TestFiles::hardLink(path("top.json"), path("same.col")));
    std::vector<const char *> outs{"top.json", "base.json", "same.col"};
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(path("top.json"), path("link.col")));
    outs.push_back("link.col");
#endif
    for (const char *out : outs) {
        for (const Existing existing : {Existing::Refuse, Existing::Replace}) {
            SCOPED_TRACE(out);
            const ThemeConvert::Outcome outcome =
                ThemeConvert::run(path("top.json"), path(out), existing);
            EXPECT_FALSE(outcome.written);
            if (existing == Existing::Replace) {
                EXPECT_TRUE(outcome.text.contains(s("そのもの"))) << outcome.text.toStdString();
            }
        }
    }
    EXPECT_EQ(readBytes(path("base.json")), base);
    EXPECT_EQ(readBytes(path("top.json")), top);
}
