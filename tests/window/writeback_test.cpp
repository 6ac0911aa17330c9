// The window's writes back into the colours' own file when another program changed it too: an
// item changed on both sides is asked about, naming it and the file.
#include "windowtest.h"

#include "testfiles.h"

#include <QCheckBox>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Each test starts with a.col open in the window, every item holding the same value and the
// message list empty, so it counts only its own questions and reports.
class WriteBackTest : public WindowTest
{
protected:
    QTemporaryDir dir;
    // Declared after dir, whose path its initialiser needs.
    QString colFile = dir.filePath(QStringLiteral("a.col"));

    void SetUp() override
    {
        QByteArray bytes = "[SakuraColor]\r\n";
        for (int n = 1; n <= ColorItems::Count; ++n)
            bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
        writeBytes(colFile, bytes);
        open(colFile);
        toolkit.messages.clear();
    }
    // Plays the other program. A from text that is not found leaves the bytes as they were, and
    // each match is replaced, so from has to carry the item's key to change one line only.
    void changeOutside(const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = readBytes(colFile);
        writeBytes(colFile, bytes.replace(from, to));
    }
};

} // namespace

TEST_F(WriteBackTest, AnItemChangedOnBothSidesIsAskedAboutAndNoChangesNothing)
{
    changeOutside("C[TXT]=1,0,000000", "C[TXT]=1,0,0000ff");
    control<QCheckBox>("chkHutoji")->setChecked(true); // item 1, テキスト, changed here too
    // Read after the outside change, so the later comparison shows that No keeps the other
    // program's 0000ff.
    const QByteArray before = readBytes(colFile);

    // The first Yes accepts the overwrite; the second answer is for the item changed on both
    // sides.
    toolkit.messageAnswers = {MsgResult::Yes, MsgResult::No};
    click("cmdUpdate");
    ASSERT_EQ(toolkit.messages.size(), 2);
    const ScriptedToolkit::Message &asked = toolkit.messages[1];
    EXPECT_EQ(asked.buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(colFile)))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(s("・テキスト"))) << asked.text.toStdString();
    EXPECT_EQ(readBytes(colFile), before);
    EXPECT_EQ(window->colorTable()(1), rec("1", "1", "0", "000000", "ffffff"));
    EXPECT_FALSE(itemLabel(1)->font().bold()); // the editor never draws the text bold
    EXPECT_TRUE(window->session().hasUnwrittenEdits());

    toolkit.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    click("cmdUpdate");
    // The window's whole value wins: bold is 1 and the font colour is 000000 again, so the outside
    // 0000ff is gone.
    EXPECT_TRUE(readBytes(colFile).contains("C[TXT]=1,1,000000,ffffff,0\r\n"));
    EXPECT_FALSE(window->session().hasUnwrittenEdits());
}

TEST_F(WriteBackTest, AnItemChangedOnlyOutsideIsKeptAndShown)
{
    changeOutside("C[CMT]=1,0,000000", "C[CMT]=1,0,0000ff");
    control<QCheckBox>("chkHutoji")->setChecked(true);
    click("cmdUpdate");
    // TXT changed only here and CMT only outside, so the two merge without a question about either
    // item.
    EXPECT_EQ(toolkit.messages.size(), 2) << "the question and the report, nothing more";
    const QByteArray written = readBytes(colFile);
    EXPECT_TRUE(written.contains("C[CMT]=1,0,0000ff,ffffff,0\r\n"));
    EXPECT_TRUE(written.contains("C[TXT]=1,1,000000,ffffff,0\r\n"));
    const int cmt = ColorItems::numberOfCode(QStringLiteral("CMT"));
    EXPECT_EQ(window->colorTable()(cmt).FontColor, s("0000ff"));
}
