#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"
#include "testtext.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestFiles;

namespace
{

const QString Shuffled = QStringLiteral("keys-any-order-sjis.col");

// The message of the EditorFileError that load throws, or "" when it loads.
QString loadFailure(const QString &path)
{
    try {
        ColorFile::load(path);
    } catch (const EditorFileError &e) {
        return e.message();
    }
    return {};
}

QString overwriteFailure(const QString &path, const ColorTable &table)
{
    try {
        ColorFile::overwrite(path, table);
    } catch (const EditorFileError &e) {
        return e.message();
    }
    return {};
}

class ColorFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The shuffled fixture with the line of key replaced (or removed when line is empty).
    QString withLine(const char *key, const QByteArray &line)
    {
        QByteArray bytes = readBytes(dataFile(Shuffled));
        const QByteArray start = "\r\n" + QByteArray(key) + "=";
        const qsizetype at = bytes.indexOf(start);
        const qsizetype end = bytes.indexOf("\r\n", at + 2);
        bytes.replace(at + 2, end + 2 - (at + 2), line.isEmpty() ? QByteArray() : line + "\r\n");
        const QString file = path("damaged.col");
        writeBytes(file, bytes);
        return file;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ColorFileTest, LoadsKeysInAnyOrderFromTheirOwnSectionKeepingTheFileTexts)
{
    const ColorTable table = ColorFile::load(dataFile(Shuffled));
    // Other sections hold the same keys with rubbish; only SakuraColor counts.
    EXPECT_EQ(table(1), rec("1", "0", "0", "0000FF", "FFFBF0"));    // upper case kept
    EXPECT_EQ(table(35), rec("01", "0", "00", "00ff00", "f0fbff")); // leading zeros kept
    EXPECT_EQ(table(17), rec("1", "0", "0", "008000", "f0fbff"));   // pieces after five ignored
    EXPECT_EQ(table(20), rec("1", " 01 ", "1", "ff0000", ""));      // spaces kept, empty colour
    EXPECT_EQ(table(2), rec("1", "0", "0", "010203", "fef9ef"));
    EXPECT_EQ(table(30), rec("1", "0", "1", "1d3a57", "e2ddd3"));
}

TEST_F(ColorFileTest, RefusesEachKindOfDamageNamingTheItemAndLeavesTheFileAlone)
{
    struct Case {
        const char *line; // the new line of C[CMT], "" to remove it
        const char16_t *what;
    };
    const Case cases[] = {
        {"C[CMT]=", u"値が空です"},
        {"C[CMT]=1,0,008000,f0fbff", u"値が4つしかありません"},
        {"C[CMT]=1", u"値が1つしかありません"},
        {"C[CMT]=1,0,00800g,f0fbff,0", u"文字色「00800g」が6桁までの16進数ではありません"},
        {"C[CMT]=1,0,0080000,f0fbff,0", u"文字色「0080000」"},
        {"C[CMT]=1,0,008000,#fbff,0", u"背景色「#fbff」"},
        {"C[CMT]=1,0,08000 ,f0fbff,0", u"文字色「08000 」"}, // the editor stops at the blank
        {"C[CMT]=2,0,008000,f0fbff,0", u"色分け/表示「2」が0か1ではありません"},
        {"C[CMT]=1,yes,008000,f0fbff,0", u"太字「yes」"},
        {"C[CMT]=1,0,008000,f0fbff,-1", u"下線「-1」"},
        {"C[CMT]=1,0,008000,f0fbff,", u"下線「」"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const QString file = withLine("C[CMT]", QByteArray(c.line));
        const QByteArray before = readBytes(file);
        const QString message = loadFailure(file);
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("色設定ファイルを開けませんでした。\n") + file))
            << message.toStdString();
        EXPECT_TRUE(
            message.contains(QStringLiteral("・コメント C[CMT]: ") + QString::fromUtf16(c.what)))
            << message.toStdString();
        EXPECT_EQ(message.count(u'・'), 1) << message.toStdString();
        EXPECT_EQ(readBytes(file), before);
    }
}

TEST_F(ColorFileTest, AcceptsFlagsWithLeadingZerosOrSpacesAndAnEmptyColour)
{
    const char *lines[] = {"C[CMT]=001,  0,,,1", "C[CMT]=0,1,ABCDEF,abcdef,0,", "C[CMT]=1,0,f,,0"};
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(loadFailure(withLine("C[CMT]", QByteArray(line))), QString());
    }
}

// The editor reads each number after skipping white space, so blanks after a comma are fine;
// a colour is kept without them, and written in the editor's form once the panel is stored.
TEST_F(ColorFileTest, ReadsBlanksAfterACommaAsTheEditorDoes)
{
    const struct {
        const char *line;
        ColorRec loaded;
    } cases[] = {
        {"C[CMT]=1, 0, 000000, ffffff, 0", rec("1", " 0", " 0", "000000", "ffffff")},
        {"C[CMT]=0,1,\t0080FF,  f0fbff,1", rec("0", "1", "1", "0080FF", "f0fbff")},
        {"C[CMT]= 1,0,008000, ,0", rec("1", "0", "0", "008000", "")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const QString file = withLine("C[CMT]", QByteArray(c.line));
        EXPECT_EQ(ColorFile::load(file)(17), c.loaded);
    }
}

// The editor's own colour files may hold only some items; it imports them over what the type
// has. They open, the items they lack absent with the editor's defaults, and stay as they were.
TEST_F(ColorFileTest, AFileLackingItemsOpensAndItsOverwriteWritesOnlyThePresentOnes)
{
    const QString file = withLine("C[CMT]", QByteArray());
    const QByteArray before = readBytes(file);
    ColorTable table = ColorFile::load(file);
    EXPECT_EQ(table.absentCount(), 1);
    EXPECT_FALSE(table.isPresent(17));
    EXPECT_EQ(table(17), rec("1", "0", "0", "008000", "f0fbff")); // the editor's comment colour
    EXPECT_TRUE(table.isPresent(16));

    table(17) = rec("0", "1", "0", "123456", "654321"); // changed, but still absent
    ColorFile::overwrite(file, table);
    EXPECT_EQ(readBytes(file), before);

    table.setPresent(17, true);
    ColorFile::overwrite(file, table);
    QByteArray expected = before;
    const QByteArray last = "C[RK1]=0,0,14283c,ebe6dc,0\r\n"; // the section's last key
    expected.insert(expected.indexOf(last) + last.size(), "C[CMT]=0,1,123456,654321,0\r\n");
    EXPECT_EQ(readBytes(file), expected) << "added after the section's last key";
    EXPECT_EQ(ColorFile::load(file).absentCount(), 0);
}

TEST_F(ColorFileTest, AFileWithNoneOfTheItemsIsRefusedListingThemAsMissing)
{
    const QString file = path("none.col");
    writeBytes(file, "// \x83\x65 Ver3\r\n\r\n[SakuraColor]\r\nC[CAR]=1,0,000000,ffffff,0\r\n");
    const QString message = loadFailure(file);
    EXPECT_TRUE(message.startsWith(QStringLiteral("色設定ファイルを開けませんでした。\n") + file))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("・テキスト C[TXT]: キーがありません。")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("ほかに25項目が壊れています。")));
}

TEST_F(ColorFileTest, ADamagedItemRefusesAFileLackingOthersNamingOnlyTheDamage)
{
    QByteArray bytes =
        "[SakuraColor]\r\nC[CMT]=1,0,xyz,f0fbff,0\r\nC[SQT]=1,0,808040,f0fbff,0\r\n";
    const QString file = path("partial.col");
    writeBytes(file, bytes);
    const QString message = loadFailure(file);
    EXPECT_TRUE(message.contains(QStringLiteral("・コメント C[CMT]: 文字色「xyz」")))
        << message.toStdString();
    EXPECT_EQ(message.count(u'・'), 1) << message.toStdString();
    EXPECT_EQ(readBytes(file), bytes);
}

TEST_F(ColorFileTest, ListsAllFaultsOfOneItemAndTheFirstTenItemsThenCountsTheRest)
{
    QByteArray bytes = "[SakuraColor]\r\nC[RUL]=9,0,xx,ffffff,0\r\n";
    // Items 1 and 3 to 12 are empty: twelve damaged items, item 2 with two faults.
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        bytes += ColorItems::key(n).toLatin1() + "=\r\n";
    for (int n = 13; n <= ColorItems::Count; ++n)
        bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    const QString file = path("twelve.col");
    writeBytes(file, bytes);

    const QString message = loadFailure(file);
    EXPECT_TRUE(
        message.contains(QStringLiteral("・ルーラー C[RUL]: 色分け/表示「9」が0か1ではありま"
                                        "せん、文字色「xx」が6桁までの16進数ではありません。")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("・テキスト C[TXT]: 値が空です。")));
    EXPECT_TRUE(message.contains(QStringLiteral("・改行記号 C[EOL]"))); // item 10
    EXPECT_FALSE(message.contains(QStringLiteral("C[RAP]")));           // item 11: counted only
    EXPECT_EQ(message.count(u'・'), 10);
    EXPECT_TRUE(message.endsWith(QStringLiteral("ほかに2項目が壊れています。")))
        << message.toStdString();
    EXPECT_EQ(readBytes(file), bytes);
}

TEST_F(ColorFileTest, AFileThatCannotBeReadIsReportedWithItsPath)
{
    writeBytes(path("plain"), "not a folder");
    const QString paths[] = {path("missing.col"), path("plain/x.col"), m_dir.path()};
    for (const QString &file : paths) {
        SCOPED_TRACE(file.toStdString());
        const QString message = loadFailure(file);
        EXPECT_TRUE(message.startsWith(QStringLiteral("色設定ファイルを開けませんでした。")))
            << message.toStdString();
        EXPECT_GE(message.count(file), 1) << message.toStdString();
        EXPECT_FALSE(message.contains(u'・'));
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing.col")));
}

TEST_F(ColorFileTest, OverwriteChangesOnlyTheItemLinesOfTheSakuraColorSection)
{
    const QString file = copyInto(m_dir.path(), dataFile(Shuffled));
    const QByteArray before = readBytes(file);
    ColorTable table = ColorFile::load(file);

    // Written back as loaded, the texts come back as the file had them; only the value with
    // more than five pieces loses the pieces the program does not use.
    ColorFile::overwrite(file, table);
    QList<QByteArray> expected = lines(before);
    for (QByteArray &line : expected) {
        if (line.startsWith("C[CMT]=1,0,008000,f0fbff,0,extra"))
            line = "C[CMT]=1,0,008000,f0fbff,0\r\n";
    }
    EXPECT_EQ(lines(readBytes(file)), expected);
    EXPECT_EQ(ColorFile::load(file)(20), table(20));

    table(3) = rec("0", "1", "1", "123456", "abcdef");
    ColorFile::overwrite(file, table);
    for (QByteArray &line : expected) {
        if (line.startsWith("C[UND]="))
            line = "C[UND]=0,1,123456,abcdef,1\r\n";
    }
    EXPECT_EQ(lines(readBytes(file)), expected);
}

TEST_F(ColorFileTest, AVanishedFileIsMadeAgainAsTheEditorWritesColourFiles)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    ColorTable table = ColorFile::load(dataFile(Shuffled));
    const QString file = path("gone.col");
    ColorFile::overwrite(file, table);

    const QByteArray bytes = readBytes(file);
    // The first line and blank line exactly as the editor's 1.x export writes them.
    const QByteArray header =
        readBytes(realFile(QStringLiteral("sakura1x-ppmckc-2004-sjis-crlf.col"))).left(34);
    EXPECT_TRUE(bytes.startsWith(header + "[SakuraColor]\r\nC[TXT]=1,0,0000FF,FFFBF0,0\r\n"));
    EXPECT_TRUE(bytes.endsWith("C[MRK]=01,0,00ff00,f0fbff,00\r\n"));
    EXPECT_EQ(lines(bytes).size(), 3 + ColorItems::Count);
    const ColorTable again = ColorFile::load(file);
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(ColorText::joinValue(again(n)), ColorText::joinValue(table(n))) << n;
}

TEST_F(ColorFileTest, AWriteThatCannotBeDoneIsReportedAndChangesNothing)
{
    const ColorTable table = ColorFile::load(dataFile(Shuffled));
    writeBytes(path("plain"), "not a folder");
    const QString file = path("plain/gone.col");
    const QString message = overwriteFailure(file, table);
    EXPECT_TRUE(message.startsWith(QStringLiteral("色設定ファイルを上書きできませんでした。")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_TRUE(message.contains(file + QStringLiteral(" に書き込めませんでした。(")))
        << message.toStdString();
    EXPECT_EQ(readBytes(path("plain")), QByteArray("not a folder"));
}

TEST_F(ColorFileTest, AReadOnlyFileOrFolderIsReportedAndTheFileKeepsItsBytes)
{
    struct Case {
        const char *name;
        QFile::Permissions folder;
    };
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther;
    const QFile::Permissions readOnly = all & ~QFile::Permissions(QFile::WriteOwner);
    const Case cases[] = {{"read-only file", all}, {"read-only file and folder", readOnly}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReachableTemporaryDir dir;
        const QString file = copyInto(dir.path(), dataFile(Shuffled));
        ColorTable table = ColorFile::load(file);
        table(1) = rec("0", "0", "0", "000000", "000000");
        const QByteArray before = readBytes(file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir.path(), c.folder);

        const std::optional<QString> message =
            failureWithoutRoot(file, [&] { ColorFile::overwrite(file, table); });
        QFile::setPermissions(dir.path(), all);
        if (!message)
            GTEST_SKIP() << "no process without root permissions could be had";
        EXPECT_TRUE(
            message->startsWith(QStringLiteral("色設定ファイルを上書きできませんでした。")))
            << message->toStdString();
        EXPECT_TRUE(message->contains(file)) << message->toStdString();
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}
