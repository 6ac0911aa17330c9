// すべてのタイプへ直接設定 with a scripted user: the running-editor check, one question that says
// how many types, and one write into all of them.
#include "windowtest.h"

#include "editor/typesettings.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Both markers are filled by one multi-argument arg() call, which substitutes in a single pass, so
// a percent sign in the path can't be taken for a marker. %1 is the count and %2 the path,
// although the path comes first in the sentence.
QString question(int count, const QString &ini)
{
    return QStringLiteral("現在の色設定を、%2 の一覧の %1 個のタイプすべてに直接設定します。"
                          "よろしいですか？\r\n"
                          "※サクラエディタを常駐させている場合はサクラエディタを終了してください。"
                          "\r\n\u3000常駐したままだと直接設定が反映されません。")
        .arg(QString::number(count), QDir::toNativeSeparators(ini));
}

QString report(int count, const QString &ini)
{
    return QStringLiteral("%2 の %1 個のタイプすべてに直接設定しました。")
        .arg(QString::number(count), QDir::toNativeSeparators(ini));
}

// Works on copies of the two data files in a temporary directory, so a test may overwrite or
// delete them without touching the originals.
class AllTypesTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with an
        // unusable directory.
        ASSERT_TRUE(dir.isValid());
        // The lambda reads the member when it is called, so a test can change editor after the
        // window and files are open and the next command sees the new value.
        environment.presence = [this] { return editor; };
        colFile = copyInto(dir.path(), dataFile(QStringLiteral("keys-any-order-sjis.col")));
        iniFile = copyInto(dir.path(), dataFile(QStringLiteral("five-types-sjis.ini")));
    }
    void writeAll()
    {
        window->findChild<QAction *>(QStringLiteral("mnuColorToAllTypes"))->trigger();
    }

    EditorPresence editor = EditorPresence::NotRunning;
    QTemporaryDir dir;
    QString colFile;
    QString iniFile;
};

} // namespace

TEST_F(AllTypesTest, AsksOnceWithTheCountAndNoWritesNothing)
{
    open(colFile);
    openIni(iniFile);
    const QByteArray before = readBytes(iniFile);
    // Drops whatever the two opens may have reported, so the count below covers the command alone.
    takeMessageTexts();
    toolkit.messageAnswers = {MsgResult::No};
    writeAll();
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(takeMessageTexts(),
              QStringList{question(30, iniFile)}); // a file without a count: the editor's 30
    EXPECT_EQ(readBytes(iniFile), before);

    // Yes: every type of the list gets the stored items; the panel's unstored tick is not written.
    control<QCheckBox>("chkKasen")->setChecked(true);
    toolkit.messageAnswers = {MsgResult::Yes};
    writeAll();
    // The first run's question was already taken, so this list holds just the second run: the
    // question, then the report.
    EXPECT_EQ(takeMessageTexts(), QStringList({question(30, iniFile), report(30, iniFile)}));
    const QByteArray after = readBytes(iniFile);
    IniDocument document = IniDocument::fromBytes(after);
    // Types count from 0 and items from 1, so 30 types are the sections up to Types(29). The
    // expected values come from the window's stored table, not from the panel.
    for (int t = 0; t < 30; ++t) { // those the file has no section of too
        for (int n = 1; n <= ColorItems::Count; ++n)
            EXPECT_EQ(document.read(TypeSettings::section(t), ColorItems::key(n), QString()),
                      window->colorTable().valueText(n))
                << t << " " << n;
    }
    // A literal, because the loop above compares the file with the window's own table and would
    // not notice a value that was wrong in both.
    EXPECT_EQ(document.read(QStringLiteral("Types(0)"), QStringLiteral("C[TXT]"), QString()),
              s("1,0,0000FF,FFFBF0,0"));
    // The untouched data file is the reference: writing colours must leave the type names as they
    // were.
    EXPECT_EQ(TypeSettings::typeNames(iniFile),
              TypeSettings::typeNames(dataFile(QStringLiteral("five-types-sjis.ini"))));
    EXPECT_EQ(document.read(QStringLiteral("Types(3)"), QStringLiteral("szTypeName"), QString()),
              s("HTML"));
}

TEST_F(AllTypesTest, TheEditorsOwnFileGetsItsSeventeenTypesInOneWrite)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QString real =
        copyInto(dir.path(),
                 realFile(QStringLiteral("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini")));
    open(colFile);
    openIni(real);
    // Raw lines are kept from before the write, so a change of encoding or of an unrelated line
    // would count as a difference too.
    const QList<QByteArray> old = lines(readBytes(real));
    takeMessageTexts();
    toolkit.messageAnswers = {MsgResult::Yes};
    writeAll();
    // The count follows the opened file: 17 here, against 30 for the file that gives none.
    EXPECT_EQ(takeMessageTexts(), QStringList({question(17, real), report(17, real)}));
    const QList<QByteArray> now = lines(readBytes(real));
    // Equal length is what makes the comparison by index meaningful, and it keeps now[i] in range.
    // It also shows that lines were replaced in place, with none added on balance.
    ASSERT_EQ(now.size(), old.size());
    int changed = 0;
    for (qsizetype i = 0; i < old.size(); ++i)
        changed += now[i] != old[i];
    EXPECT_LE(changed, 17 * (ColorItems::Count + 1)); // the fixture's 35 and its C[CAR]
    // The lower bound leaves room for lines whose old value already equalled the new one.
    EXPECT_GT(changed, 16 * ColorItems::Count) << "the fixture's colours differ from the file's";

    // Nothing is unwritten now: closing asks nothing.
    window->show();
    EXPECT_TRUE(window->close());
    // takeMessageTexts() emptied the list above, so an entry here could only come from showing or
    // closing the window.
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(AllTypesTest, ARunningEditorIsWarnedOfFirstAndNoEndsTheCommand)
{
    open(colFile);
    openIni(iniFile);
    const QByteArray before = readBytes(iniFile);
    takeMessageTexts();
    editor = EditorPresence::Running;
    writeAll(); // the warning's default is No
    // Exactly one message means that the count question was never reached after the warning was
    // declined.
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(toolkit.messages[0].text.startsWith(s("サクラエディタが起動しています。")));
    EXPECT_EQ(readBytes(iniFile), before);

    takeMessageTexts();
    // The answers are used in order: the first Yes passes the warning, the second accepts the
    // count question.
    toolkit.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    writeAll();
    const QStringList seen = takeMessageTexts();
    // Warning, question and closing message, which puts the question at index 1.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1], question(30, iniFile));
    EXPECT_NE(readBytes(iniFile), before);
}

TEST_F(AllTypesTest, NeedsColoursAndReportsAFailedWrite)
{
    // Only the ini is open at this point; the colour file follows further down, so the command has
    // no colours to write yet.
    openIni(iniFile);
    writeAll();
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(toolkit.messages[0].text,
              s("色設定ファイルを読み込んでからでないと設定出来ません。"));

    open(colFile);
    // Removed after it was opened, so the window still lists its types and the failure comes only
    // at the write.
    QFile::remove(iniFile);
    takeMessageTexts();
    toolkit.messageAnswers = {MsgResult::Yes};
    writeAll();
    // The question is still asked, and the failure follows it as the second message.
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[1].text.contains(iniFile));
    // A failed write must not leave a new file behind in place of the missing one.
    EXPECT_FALSE(QFile::exists(iniFile));
}
