// "pigmara --from-vscode THEME.json OUT.col": the colour file it writes, and what it refuses.
#include "app/vscodeconvert.h"
#include "testfiles.h"
#include "testtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestFiles;

namespace
{

const QString Theme = QStringLiteral(PIGMARA_TEST_DATA "/vscode/small-dark.json");

// "// テキストエディタ色設定 Ver3" in code page 932, as the editor's 1.x and 2.x lines import it.
const QByteArray Header = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n");

class VsCodeConvertTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VsCodeConvertTest, WritesANewColourFileTheEditorImports)
{
    const QString out = path("small.col");
    const VsCodeConvert::Outcome outcome = VsCodeConvert::run(Theme, out, false);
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
    VsCodeConvert::Outcome outcome = VsCodeConvert::run(Theme, existing, false);
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.text.contains(s("--force"))) << outcome.text.toStdString();
    EXPECT_EQ(readBytes(existing), before);

    outcome = VsCodeConvert::run(Theme, existing, true);
    EXPECT_TRUE(outcome.written) << outcome.text.toStdString();
    const QByteArray after = readBytes(existing);
    EXPECT_TRUE(after.contains("C[TXT]=1,0,e0e0e0,202020,0\r\n"));
    EXPECT_TRUE(after.contains("; kept\r\n"));

    const QString bad = path("bad.json");
    writeBytes(bad, "{\"colors\": {\"editor.background\": \"#000\"}"); // no closing brace
    for (const bool force : {false, true}) {
        outcome = VsCodeConvert::run(bad, path("new.col"), force);
        EXPECT_FALSE(outcome.written);
        EXPECT_TRUE(outcome.text.contains(QDir::toNativeSeparators(bad)))
            << outcome.text.toStdString();
        outcome = VsCodeConvert::run(bad, existing, true);
        EXPECT_FALSE(outcome.written);
    }
    EXPECT_EQ(entries(m_dir.path()), QStringList({s("bad.json"), s("mine.col")}));
    EXPECT_EQ(readBytes(existing), after);
}
