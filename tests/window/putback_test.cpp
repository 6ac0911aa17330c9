// 書き込みを元に戻す… with a scripted user: the kept writes listed newest first with their time
// and file, one put back three-way, an item changed again since asked about with both settings,
// and the questions of a write back showing both settings of each item changed on both sides.
#include "windowtest.h"

#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

class PutBackTest : public WindowTest
{
protected:
    QTemporaryDir dir;
    QString colFile = dir.filePath(QStringLiteral("a.col"));
    QString iniFile = dir.filePath(QStringLiteral("sakura.ini"));
    // What the editor holds in type 0 before our write: a comment it shows in blue.
    const QByteArray iniBytes = "[Types(0)]\r\nszTypeName=C/C++\r\n"
                                "C[TXT]=1,0,000000,ffffff,0\r\nC[CMT]=1,0,ff0000,ffffff,0\r\n";

    void SetUp() override
    {
        QByteArray bytes = "[SakuraColor]\r\n";
        for (int n = 1; n <= ColorItems::Count; ++n)
            bytes += ColorItems::key(n).toLatin1() + "=1,0,00ff00,ffffff,0\r\n";
        writeBytes(colFile, bytes);
        writeBytes(iniFile, iniBytes);
        open(colFile);
        openIni(iniFile);
        click("cmdColorToSakura"); // every item of the colour file into type 0, kept first
        toolkit.messages.clear();
        ASSERT_TRUE(readBytes(iniFile).contains("C[CMT]=1,0,00ff00,ffffff,0\r\n"));
    }
    void putBack(std::optional<int> entry)
    {
        toolkit.choiceAnswers = {entry};
        window->findChild<QAction *>(QStringLiteral("mnuPutBack"))->trigger();
    }
    void changeOutside(const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = readBytes(iniFile);
        writeBytes(iniFile, bytes.replace(from, to));
    }
};

} // namespace

TEST_F(PutBackTest, TheNewestWriteIsListedAndPutBackKeepingWhatChangedSince)
{
    changeOutside("szTypeName=C/C++", "szTypeName=C++"); // the editor's own change since
    putBack(0);
    ASSERT_EQ(toolkit.choicesAsked.size(), 1);
    const ListChoice &asked = toolkit.choicesAsked[0];
    EXPECT_EQ(asked.title, s("書き込みを元に戻す"));
    EXPECT_EQ(asked.acceptCaption, s("元に戻す"));
    ASSERT_FALSE(asked.entries.isEmpty());
    EXPECT_TRUE(asked.entries[0].endsWith(s("  ") + QDir::toNativeSeparators(iniFile)))
        << asked.entries[0].toStdString();
    EXPECT_TRUE(
        asked.entries[0].startsWith(QDateTime::currentDateTime().toString(s("yyyy/MM/dd"))))
        << "local time first: " << asked.entries[0].toStdString();

    const QByteArray now = readBytes(iniFile);
    EXPECT_TRUE(now.contains("C[CMT]=1,0,ff0000,ffffff,0\r\n")) << "back as before the write";
    EXPECT_TRUE(now.contains("C[TXT]=1,0,000000,ffffff,0\r\n"));
    EXPECT_TRUE(now.contains("szTypeName=C++\r\n")) << "the change since stays";
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_TRUE(toolkit.messages[0].text.startsWith(QDir::toNativeSeparators(iniFile)));
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("の書き込みの前の内容に戻しました")));
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("加わったもので")))
        << "the items the write added stay: " << toolkit.messages[0].text.toStdString();
}

TEST_F(PutBackTest, AnItemChangedAgainIsAskedAboutWithBothSettingsAndNoWritesNothing)
{
    changeOutside("C[CMT]=1,0,00ff00", "C[CMT]=1,1,00ff00");
    const QByteArray before = readBytes(iniFile);
    toolkit.messageAnswers = {MsgResult::No};
    putBack(0);
    ASSERT_EQ(toolkit.messages.size(), 1);
    const ScriptedToolkit::Message &asked = toolkit.messages[0];
    EXPECT_EQ(asked.buttons, MsgButtons::YesNoDefaultNo);
    // Type 0 named whole, then the item with what putting back gives and what the file holds.
    EXPECT_TRUE(asked.text.contains(s("［タイプ「%1」］").arg(unbroken(s("C/C++")))))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(
        s("・コメント\r\n　ここ: 色分け/表示 on、文字色 #0000FF、背景色 #FFFFFF、太字 off、"
          "下線 off\r\n　ファイル: 色分け/表示 on、文字色 #00FF00、背景色 #FFFFFF、太字 on、"
          "下線 off")))
        << asked.text.toStdString();
    EXPECT_EQ(readBytes(iniFile), before);

    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::Yes};
    putBack(0);
    EXPECT_TRUE(readBytes(iniFile).contains("C[CMT]=1,0,ff0000,ffffff,0\r\n"));
}

TEST_F(PutBackTest, ACancelledListWritesNothingAndNoKeptWriteIsSaid)
{
    const QByteArray before = readBytes(iniFile);
    putBack(std::nullopt);
    EXPECT_EQ(readBytes(iniFile), before);
    EXPECT_TRUE(toolkit.messages.isEmpty());

    // No state folder at all: nothing kept, said so.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    putBack(0);
    qputenv("HOME", home);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text, s("元に戻せる書き込みはありません。"));
    EXPECT_EQ(readBytes(iniFile), before);
}

// The question of a write back names each item changed on both sides with both its settings.
TEST_F(PutBackTest, AWriteBackAsksWithBothSettingsOfEachItemChangedOnBothSides)
{
    QByteArray bytes = readBytes(colFile);
    writeBytes(colFile, bytes.replace("C[TXT]=1,0,00ff00", "C[TXT]=1,0,0000ff"));
    control<QCheckBox>("chkKasen")->setChecked(true); // item 1, テキスト, changed here too
    toolkit.messageAnswers = {MsgResult::Yes, MsgResult::No};
    click("cmdUpdate");
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_TRUE(toolkit.messages[1].text.contains(
        s("・テキスト\r\n　ここ: 色分け/表示 on、文字色 #00FF00、背景色 #FFFFFF、太字 off、"
          "下線 on\r\n　ファイル: 色分け/表示 on、文字色 #FF0000、背景色 #FFFFFF、太字 off、"
          "下線 off")))
        << toolkit.messages[1].text.toStdString();
}
