// Drag and drop onto the window: one colour file, sakura.ini or theme dropped does what opening
// it would, unwritten edits asked about first; anything else is not taken.
#include "windowtest.h"

#include "testfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Each test gets a shown window and a temporary folder with one complete colour file and one small
// sakura.ini. The tests go through drop() and then read the outcome off the window and off the
// messages that toolkit recorded.
class DropTest : public WindowTest
{
protected:
    // Must stay declared before the two paths: members are initialised in this order, and both
    // paths are taken from dir.
    QTemporaryDir dir;
    QString colFile = dir.filePath(QStringLiteral("a.col"));
    QString iniFile = dir.filePath(QStringLiteral("Sakura.INI"));

    void SetUp() override
    {
        QByteArray bytes = "[SakuraColor]\r\n";
        // Each item from 1 to Count gets an entry, so no item is missing when the file is opened.
        for (int n = 1; n <= ColorItems::Count; ++n)
            bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
        writeBytes(colFile, bytes);
        writeBytes(iniFile, "[Types(0)]\r\nszTypeName=C/C++\r\nC[TXT]=1,0,000000,ffffff,0\r\n");
        window->show();
    }
    // Drags urls over the window and drops them; whether the drag was accepted.
    bool drop(const QList<QUrl> &urls)
    {
        // The events hold only a pointer to this data. It can live on the stack because sendEvent
        // returns after the window has handled the event.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        // A refused drag gets no drop event. The result speaks only for the enter event; what the
        // drop did has to be read off the window.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &dropped);
        return true;
    }
    bool drop(const QString &path) { return drop({QUrl::fromLocalFile(path)}); }
};

} // namespace

// The drops follow one another in one window. Messages are cleared only after the first, so the
// empty check at the end covers both sakura.ini and the theme.
TEST_F(DropTest, EachKindOfFileOpensAsItsCommandWould)
{
    EXPECT_TRUE(drop(colFile));
    EXPECT_EQ(window->colFile(), colFile);
    EXPECT_TRUE(toolkit.filesAsked.isEmpty()) << "no dialog";
    toolkit.messages.clear(); // the load's note on the missing header line

    EXPECT_TRUE(drop(iniFile)); // any case of .ini
    EXPECT_EQ(window->sakuraIni(), iniFile);
    EXPECT_EQ(control<QComboBox>("cboType")->itemText(0), s("C/C++"));

    EXPECT_TRUE(drop(QStringLiteral(PIGMARA_TEST_DATA "/vscode/small-dark.json")));
    EXPECT_EQ(window->windowTitle(), s("テーマ「Small Dark」[*] - Pigmara"));
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
}

TEST_F(DropTest, UnwrittenEditsAreAskedAboutAndABadFileChangesNothing)
{
    drop(colFile);
    toolkit.messages.clear();
    // Only the panel is changed, nothing is stored in the table, yet this already counts as an
    // unwritten edit.
    control<QCheckBox>("chkHutoji")->setChecked(true);
    const QString other = dir.filePath(QStringLiteral("b.col"));
    // A byte copy of a good file, so the question can come only from the edit.
    writeBytes(other, readBytes(colFile));

    toolkit.messageAnswers = {MsgResult::Cancel};
    drop(other);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("「b.col」を開きますか？")));
    EXPECT_EQ(window->colFile(), colFile);
    toolkit.messages.clear();

    // Not a colour file: refused before anything is asked.
    const QString bad = dir.filePath(QStringLiteral("bad.col"));
    writeBytes(bad, "plain text\r\n");
    drop(bad);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(bad), QByteArray("plain text\r\n"));
    EXPECT_EQ(window->colFile(), colFile);
    EXPECT_TRUE(control<QCheckBox>("chkHutoji")->isChecked());
}

TEST_F(DropTest, SeveralFilesOrNoLocalFileAreNotTaken)
{
    EXPECT_FALSE(drop({QUrl::fromLocalFile(colFile), QUrl::fromLocalFile(iniFile)}));
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.jp/a.col"))}));
    // The list type is spelled out because drop({}) would fit both overloads.
    EXPECT_FALSE(drop(QList<QUrl>{}));
    EXPECT_EQ(window->colFile(), QString());
    EXPECT_TRUE(toolkit.messages.isEmpty());
}
