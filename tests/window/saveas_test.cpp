// 名前を付けて保存 with a scripted user: a new file in the form both editor lines read, an
// existing file asked about and then changed only in its colour lines, and the file it makes
// current.
#include "windowtest.h"

#include "editor/colorfile.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Turns a table into one joined value per item, in item order, so that two tables compare as plain
// lists and a failure shows the texts that differ. The table's present flags are not part of the
// result.
QStringList records(const ColorTable &table)
{
    QStringList all;
    for (int n = 1; n <= ColorItems::Count; ++n)
        all << ColorText::joinValue(table(n));
    return all;
}

// "// テキストエディタ色設定 Ver3" in code page 932, as the editor's 1.x export writes it.
const QByteArray Header = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n");

// Each test starts with the window holding its own copy of the fixture file in a temporary folder,
// so saves and overwrites never reach the test data itself.
class SaveAsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The assertions here are fatal: if the copy does not become the window's colour file, the
        // test body does not run.
        ASSERT_TRUE(dir.isValid());
        colFile = copyInto(dir.path(), dataFile(QStringLiteral("keys-any-order-sjis.col")));
        // The answer has to be queued before the click, since the scripted dialog is answered
        // while the click is being handled.
        toolkit.fileAnswers.append(colFile);
        click("cmdOpen");
        ASSERT_EQ(window->colFile(), colFile);
    }
    // Runs the command with the dialog's answer queued; an empty answer stands for a cancelled
    // dialog. A test that expects a question about an existing file sets messageAnswers before
    // calling this.
    void saveAs(const QString &answer)
    {
        toolkit.fileAnswers.append(answer);
        window->findChild<QAction *>(QStringLiteral("mnuSaveAs"))->trigger();
    }
    QString existsQuestion(const QString &path) const
    {
        return QStringLiteral("「%1」は既にあります。\r\n"
                              "このファイルの色設定を上書きします。よろしいですか？")
            .arg(QDir::toNativeSeparators(path));
    }

    QTemporaryDir dir;
    QString colFile;
};

} // namespace

TEST_F(SaveAsTest, ANewFileIsWrittenAsBothEditorLinesReadItAndBecomesTheColourFile)
{
    control<QCheckBox>("chkHutoji")->setChecked(true); // stored first, as the overwrite does
    const QString file = dir.filePath(QStringLiteral("新しい配色.col"));
    saveAs(file);
    ASSERT_EQ(toolkit.savesAsked.size(), 1);
    const FileDialog &asked = toolkit.savesAsked[0];
    EXPECT_EQ(asked.title, s("名前を付けて保存"));
    EXPECT_EQ(asked.defaultExt, s("col"));
    EXPECT_EQ(asked.filter, s("色設定ファイル(*.col)|*.col"));
    EXPECT_EQ(asked.start, colFile) << "offered under the current name";
    EXPECT_EQ(takeMessageTexts(), QStringList{savedReport(file)});
    // Taking the texts also empties the list, so the later checks count only messages that come
    // after this point.
    EXPECT_EQ(toolkit.messages.size(), 0);

    const QByteArray bytes = readBytes(file);
    // Every colour key in the source's order, unedited items as written, edited ones as the
    // editor writes them.
    EXPECT_TRUE(bytes.startsWith(Header + "\r\n[SakuraColor]\r\nC[MOD]=0,0,04080c,fbf6ec,1\r\n"))
        << bytes.left(80).toStdString();
    // The ticked box shows in the second field, while C[MRK] below keeps its "01" and "00" because
    // nobody edited it.
    EXPECT_TRUE(bytes.contains("\r\nC[TXT]=1,1,0000ff,fffbf0,0\r\nC[RK3]="));
    EXPECT_TRUE(
        bytes.contains("\r\nC[CAR]=1,0,000000,ffffff,0\r\nC[MRK]=01,0,00ff00,f0fbff,00\r\n"));
    // Three lines come before the items: the header, a blank line and the section name. With 35
    // items and the extra C[CAR] that makes 3 + 35 + 1 = 39.
    EXPECT_EQ(lines(bytes).size(), 3 + ColorItems::Count + 1);
    for (const QByteArray &line : lines(bytes))
        EXPECT_TRUE(line.endsWith("\r\n") && line.count('\n') == 1) << line.toStdString();

    // Opened again it gives the same 35 records; the old file is untouched.
    EXPECT_EQ(window->colFile(), file);
    EXPECT_EQ(records(ColorFile::load(file)), records(window->colorTable()));
    EXPECT_EQ(readBytes(colFile), readBytes(dataFile(QStringLiteral("keys-any-order-sjis.col"))));
    const QStringList saved = records(window->colorTable());
    toolkit.fileAnswers.append(file);
    click("cmdOpen");
    EXPECT_TRUE(toolkit.messages.isEmpty()) << "nothing unwritten after the save";
    EXPECT_EQ(records(window->colorTable()), saved);

    // The overwrite now writes the new file.
    control<QCheckBox>("chkKasen")->setChecked(true);
    // Only the fifth field goes from 0 to 1; the second stays 1 from the edit saved earlier.
    click("cmdUpdate");
    EXPECT_TRUE(readBytes(file).contains("C[TXT]=1,1,0000ff,fffbf0,1\r\n"));
    EXPECT_EQ(readBytes(colFile), readBytes(dataFile(QStringLiteral("keys-any-order-sjis.col"))));
}

TEST_F(SaveAsTest, AnExisting2xFileIsAskedAboutAndKeepsItsOtherLines)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    for (const char *name : {"sakura2x-sunyt-ctype-dark-2014-utf8bom-crlf.col",
                             "sakura2x-monokai-2017-utf8bom-lf.col"}) {
        SCOPED_TRACE(name);
        const QString file = copyInto(dir.path(), realFile(QString::fromLatin1(name)));
        const QByteArray before = readBytes(file);
        // Drops what the previous round's reopening may have left, so that the count below covers
        // this round's question alone.
        takeMessageTexts();

        toolkit.messageAnswers = {MsgResult::No};
        saveAs(file);
        ASSERT_EQ(toolkit.messages.size(), 1);
        EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::None);
        EXPECT_EQ(takeMessageTexts(), QStringList{existsQuestion(file)});
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(window->colFile(), colFile) << "No keeps the colour file";

        toolkit.messageAnswers = {MsgResult::Yes};
        saveAs(file);
        EXPECT_EQ(takeMessageTexts(), QStringList({existsQuestion(file), savedReport(file)}));
        EXPECT_EQ(window->colFile(), file);
        // Every line but those of the fixture's items (its 35 and C[CAR]) keeps its bytes, line
        // end and order included.
        const QList<QByteArray> old = lines(before);
        const QList<QByteArray> now = lines(readBytes(file));
        // Fatal because the loop indexes both lists with the same i.
        ASSERT_EQ(now.size(), old.size());
        int changed = 0;
        for (qsizetype i = 0; i < old.size(); ++i) {
            if (now[i] == old[i])
                continue;
            ++changed;
            // The key runs up to and including the equals sign, as in "C[TXT]=". A line without
            // one gives indexOf -1, so left(0) is empty and the check below fails, as it should
            // for a changed line that is no item.
            const QByteArray key = old[i].left(old[i].indexOf('=') + 1);
            EXPECT_TRUE(key.startsWith("C[") && now[i].startsWith(key)) << old[i].toStdString();
            EXPECT_EQ(now[i].endsWith("\r\n"), old[i].endsWith("\r\n"));
        }
        // Lines that stay equal are not counted, so this also needs every item of the fixture to
        // differ from what the file held: 35 + 1 = 36.
        EXPECT_EQ(changed, ColorItems::Count + 1);
        EXPECT_EQ(records(ColorFile::load(file)), records(window->colorTable()));
        // Back to the fixture's colours for the next file.
        toolkit.fileAnswers.append(colFile);
        // The save made the other file current, and the next round's No check expects colFile
        // again.
        click("cmdOpen");
    }
}

TEST_F(SaveAsTest, ACancelOrAFailedWriteChangesNothing)
{
    saveAs(QString());
    EXPECT_TRUE(takeMessageTexts().isEmpty());
    EXPECT_EQ(window->colFile(), colFile);

    // A regular file stands where the path needs a folder, so the write fails whatever rights the
    // user running the tests has.
    writeBytes(dir.filePath(QStringLiteral("plain")), "not a folder");
    const QString file = dir.filePath(QStringLiteral("plain/x.col"));
    control<QCheckBox>("chkHutoji")->setChecked(true);
    saveAs(file);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[0].text.startsWith(s("色設定ファイルを保存できませんでした。")));
    EXPECT_TRUE(toolkit.messages[0].text.contains(file)) << toolkit.messages[0].text.toStdString();
    EXPECT_EQ(window->colFile(), colFile);
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("plain"))), "not a folder");
    takeMessageTexts();
    // Closing must still ask about the edit, which shows that the failed save did not mark it as
    // written.
    toolkit.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(window->close()) << "the edit is still unwritten";
}

TEST_F(SaveAsTest, NeedsColoursAndRunsFromItsShortcut)
{
    // A second window with its own toolkit has no colours loaded, and its requests are counted
    // apart from the fixture's.
    ScriptedToolkit freshToolkit;
    frmMain fresh(freshToolkit);
    auto *action = fresh.findChild<QAction *>(QStringLiteral("mnuSaveAs"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(freshToolkit.savesAsked.isEmpty());

    window->show();
    window->activateWindow();
    // Qt delivers a shortcut only to the active window, so the key press has to wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
}
