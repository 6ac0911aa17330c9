// A colour file this user cannot write is told at once: in the title and after its load; 上書き
// on it offers 名前を付けて保存 instead of a write that would fail.
#include "windowtest.h"

#include "testfiles.h"

#include <QCheckBox>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

class ReadOnlyTest : public WindowTest
{
protected:
    QTemporaryDir dir;
    QString colFile = dir.filePath(QStringLiteral("a.col"));
    QByteArray bytes = [] {
        QByteArray b = "; テキストエディタ色設定 Ver3\r\n[SakuraColor]\r\n";
        for (int n = 1; n <= ColorItems::Count; ++n)
            b += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
        return b;
    }();

    void SetUp() override
    {
        writeBytes(colFile, bytes);
        // As root no mode stops a write: the window is told which file is read-only.
        environment.readOnly = [this](const QString &path) { return path == colFile; };
        open(colFile);
    }
};

} // namespace

TEST_F(ReadOnlyTest, TheTitleAndTheLoadSaySoAndOverwriteOffersSaveAs)
{
    EXPECT_EQ(window->windowTitle(), s("a.col（読み取り専用）[*] - Pigmara"));
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_TRUE(toolkit.messages[0].text.startsWith(QDir::toNativeSeparators(colFile) +
                                                    s(" は読み取り専用です（書き込めません）。")))
        << toolkit.messages[0].text.toStdString();
    toolkit.messages.clear();

    control<QCheckBox>("chkKasen")->setChecked(true);
    toolkit.messageAnswers = {MsgResult::No};
    click("cmdUpdate");
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text,
              QDir::toNativeSeparators(colFile) + s(" は読み取り専用のため、上書きできません。\r\n"
                                                    "名前を付けて保存しますか？"));
    EXPECT_TRUE(toolkit.savesAsked.isEmpty());
    EXPECT_EQ(readBytes(colFile), bytes);

    // Yes: saved under the name chosen, which is then the colour file, and writable.
    const QString copy = dir.filePath(QStringLiteral("b.col"));
    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::Yes};
    toolkit.fileAnswers = {copy};
    click("cmdUpdate");
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_EQ(toolkit.messages.last().text, savedReport(copy));
    EXPECT_EQ(readBytes(colFile), bytes);
    EXPECT_TRUE(readBytes(copy).contains("C[TXT]=1,0,000000,ffffff,1\r\n"));
    EXPECT_EQ(window->windowTitle(), s("b.col[*] - Pigmara"));
}
