// A colour file that holds only some of the items, as the editor's own bundled ones may: it
// opens, the items it lacks are shown absent with the editor's defaults, and every write keeps
// it the overlay it was.
#include "windowtest.h"

#include "realfixtures.h"
#include "testfiles.h"
#include "window/itemlabel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// PERL.COL as the editor shipped it: CMT, SQT, WQT and RK1 to RK4, nothing else.
const char *const PresentCodes[] = {"CMT", "SQT", "WQT", "RK1", "RK2", "RK3", "RK4"};
const QByteArray LastLine = "C[RK4]=1,0,800000,f0fbff,0\r\n";

class PartialFileTest : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        environment.presence = [] { return EditorPresence::NotRunning; };
        colFile = dir.filePath(QStringLiteral("PERL.COL"));
        original = PIGMARA_HAVE_REAL_FIXTURES
                       ? readBytes(QStringLiteral(PIGMARA_REAL_FIXTURES
                                                  "/sakura1x-perl-2002-partial-sjis-crlf.col"))
                       : QByteArray();
        writeBytes(colFile, original);
    }
    void open()
    {
        toolkit.fileAnswers.append(colFile);
        click("cmdOpen");
    }
    ItemLabel *label(int n) const { return static_cast<ItemLabel *>(itemLabel(n)); }
    QString font() const { return control<QLineEdit>("txtFontColor")->text(); }
    QString back() const { return control<QLineEdit>("txtBackColor")->text(); }
    // The original with the given lines after its last item line.
    QByteArray withAdded(const QByteArray &added) const
    {
        QByteArray bytes = original;
        return bytes.insert(bytes.indexOf(LastLine) + LastLine.size(), added);
    }

    QTemporaryDir dir;
    QString colFile;
    QByteArray original;
};

} // namespace

TEST_F(PartialFileTest, OpensSayingOnceHowManyItemsItLacksAndShowsThemAbsent)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    open();
    ASSERT_EQ(toolkit.messages.size(), 1);
    const ScriptedToolkit::Message &m = toolkit.messages[0];
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m.text.startsWith(s("この色設定ファイルには、35項目のうち28項目がありません。")))
        << m.text.toStdString();
    EXPECT_EQ(window->colFile(), colFile);

    for (int n = 1; n <= ColorItems::Count; ++n) {
        bool present = false;
        for (const char *code : PresentCodes)
            present = present || ColorItems::code(n) == QLatin1String(code);
        SCOPED_TRACE(ColorItems::code(n).toStdString());
        EXPECT_EQ(window->colorTable().isPresent(n), present);
        EXPECT_EQ(label(n)->isAbsent(), !present);
        EXPECT_EQ(label(n)->accessibleName().endsWith(s("（ファイルにない項目）")), !present);
    }
    // Item 1 is selected: the panel shows the editor's default for it.
    EXPECT_EQ(window->curItem(), 1);
    EXPECT_TRUE(control<QCheckBox>("chkDisp")->isChecked());
    EXPECT_EQ(font(), s("000000"));
    EXPECT_EQ(back(), s("f0fbff"));
    EXPECT_EQ(label(1)->text(), s("◆テキスト"));
    clickItem(17);
    EXPECT_EQ(font(), s("008000")); // the file's own comment colour
    EXPECT_FALSE(control<QCheckBox>("chkDisp")->isChecked());
}

TEST_F(PartialFileTest, AnUneditedOverwriteKeepsItsBytesAndAnAddedItemIsTheOneNewLine)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    open();
    clickItem(2); // looking around adds nothing
    clickItem(1);
    click("cmdUpdate");
    EXPECT_EQ(toolkit.messages.last().text, overwrittenReport(colFile));
    EXPECT_EQ(readBytes(colFile), original);
    EXPECT_FALSE(window->colorTable().isPresent(1));

    control<QCheckBox>("chkHutoji")->setChecked(true); // an edit of the absent item 1
    clickItem(3);                                      // stored when left: now present
    EXPECT_TRUE(window->colorTable().isPresent(1));
    EXPECT_FALSE(label(1)->isAbsent());
    EXPECT_EQ(label(1)->accessibleName(), s("テキスト"));
    click("cmdUpdate");
    EXPECT_EQ(readBytes(colFile), withAdded("C[TXT]=1,1,000000,f0fbff,0\r\n"));

    click("cmdSetColor"); // the button adds the selected item as shown, unchanged or not
    click("cmdUpdate");
    EXPECT_EQ(readBytes(colFile),
              withAdded("C[TXT]=1,1,000000,f0fbff,0\r\nC[UND]=1,0,ff0000,f0fbff,0\r\n"));
}

// 統一 gives every listed item the colour, as its name says: the items the file lacks become
// present, so the editor shows them in it too, and the overwrite adds them after the file's own.
// An item whose colour of that kind the editor does not use is left alone.
TEST_F(PartialFileTest, UnifyGivesEveryItemTheColourAndTheOverwriteAddsTheAbsentOnes)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    open();
    clickItem(17);
    toolkit.colorAnswers = {QColor(86, 52, 18)};
    click("cmdBackColor");
    click("cmdBackColorAll");
    // But UND, whose background the editor does not use: it stays as the file has it.
    const int und = ColorItems::numberOfCode(QStringLiteral("UND"));
    for (int n = 1; n <= ColorItems::Count; ++n) {
        EXPECT_EQ(window->colorTable()(n).BackColor == s("123456"), n != und) << n;
        EXPECT_EQ(label(n)->isAbsent(), n == und) << n;
    }
    EXPECT_EQ(window->colorTable().absentCount(), 1);

    toolkit.messageAnswers = {MsgResult::Yes};
    click("cmdUpdate");
    EXPECT_EQ(toolkit.messages.last().text, overwrittenReport(colFile));
    const ColorTable reread = ColorSession::readColorFile(colFile).table;
    EXPECT_EQ(reread.absentCount(), 1);
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(reread(n), window->colorTable()(n)) << n;
    const QByteArray written = readBytes(colFile);
    EXPECT_TRUE(written.startsWith(original.left(original.indexOf("C[CMT]="))))
        << "the header and comments keep their bytes";
    EXPECT_TRUE(written.contains("C[CMT]=0,0,008000,123456,0\r\nC[SQT]=0,0,808040,123456,0\r\n"))
        << "the file's items stay where they were, in its line ends";
}

TEST_F(PartialFileTest, SavedUnderANewNameItStaysTheOverlayItWas)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    open(); // item 1, which the file lacks, is selected
    const QString copy = dir.filePath(QStringLiteral("copy.col"));
    writeBytes(copy, original);
    toolkit.fileAnswers.append(copy);
    toolkit.messageAnswers = {MsgResult::Ok, MsgResult::Yes}; // the load's box, then "overwrite?"
    window->findChild<QAction *>(QStringLiteral("mnuSaveAs"))->trigger();
    EXPECT_EQ(readBytes(copy), original);
    EXPECT_FALSE(window->colorTable().isPresent(1));
}
