// Nothing lost by a slip: closing the window or opening another colour file asks first while
// there are edits no write has taken (保存 / 破棄 / キャンセル, before any file dialog), and asks
// nothing otherwise.
#include "windowtest.h"

#include "model/colortext.h"
#include "qtapp.h"
#include "toolkit/qttoolkit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace pigmara;

namespace
{

void copyFixture(const char *name, const QString &to)
{
    QFile::remove(to);
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PIGMARA_TEST_DATA "/editor/") + QLatin1String(name), to));
}

QString question(const QString &then)
{
    return QStringLiteral("まだ書き込んでいない変更があります。\r\n変更を保存してから%1か？\r\n"
                          "「破棄」なら変更を捨てて%1。「キャンセル」なら何もしません。")
        .arg(then);
}
const QString Closing = question(QStringLiteral("終了します"));
const QString Opening = question(QStringLiteral("ほかの色設定ファイルを開きます"));

class UnwrittenTest : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        colFile = dir.filePath(QStringLiteral("scheme.col"));
        otherFile = dir.filePath(QStringLiteral("other.col"));
        iniFile = dir.filePath(QStringLiteral("sakura.ini"));
        copyFixture("keys-any-order-sjis.col", colFile);
        copyFixture("keys-any-order-sjis.col", otherFile);
        copyFixture("five-types-sjis.ini", iniFile);
        window->show();
        toolkit.fileAnswers.append(colFile);
        click("cmdOpen");
        ASSERT_EQ(window->colFile(), colFile);
    }

    QCheckBox *box(const char *name) const { return control<QCheckBox>(name); }
    QLineEdit *text(const char *name) const { return control<QLineEdit>(name); }

    // The questions asked since the last look, and no other message.
    QStringList questions()
    {
        QStringList asked;
        for (const ScriptedToolkit::Message &m : toolkit.messages) {
            EXPECT_EQ(m.buttons, MsgButtons::SaveDiscardCancel) << m.text.toStdString();
            EXPECT_EQ(m.icon, MsgIcon::None);
            EXPECT_EQ(m.title, s("Pigmara"));
            asked << m.text;
        }
        toolkit.messages.clear();
        return asked;
    }
    // Everything a No must leave as it was.
    QStringList state() const
    {
        QStringList all{window->colFile(), QString::number(window->curItem()),
                        text("txtFontColor")->text(), text("txtBackColor")->text()};
        for (const char *name : {"chkDisp", "chkHutoji", "chkKasen"})
            all << QString::number(box(name)->isChecked());
        for (int n = 1; n <= ColorItems::Count; ++n)
            all << ColorText::joinValue(window->colorTable()(n));
        return all;
    }
    // 色設定ファイルを開く, other.col chosen if the dialog is shown; whether it was.
    bool openOther()
    {
        const qsizetype asked = toolkit.filesAsked.size();
        toolkit.fileAnswers = {otherFile};
        click("cmdOpen");
        toolkit.fileAnswers.clear();
        return toolkit.filesAsked.size() > asked;
    }

    struct Edit {
        const char *what;
        std::function<void()> make;
    };
    // Each way of leaving an edit unwritten.
    QList<Edit> edits()
    {
        return {
            {"a stored item",
             [this] {
                 box("chkHutoji")->setChecked(true);
                 click("cmdSetColor");
             }},
            {"an item stored by leaving it",
             [this] {
                 box("chkKasen")->setChecked(true);
                 clickItem(7);
             }},
            {"a unify",
             [this] {
                 text("txtBackColor")->setText(s("123456"));
                 click("cmdBackColorAll");
                 clickItem(1); // the panel back as item 1 has it now
             }},
            {"a tick in the panel", [this] { box("chkDisp")->setChecked(false); }},
            {"a colour picked in the panel",
             [this] {
                 toolkit.colorAnswers = {QColor(239, 205, 171)};
                 click("cmdFontColor");
             }},
        };
    }

    QTemporaryDir dir;
    QString colFile;
    QString otherFile;
    QString iniFile;
};

} // namespace

TEST_F(UnwrittenTest, EachUnwrittenEditIsAskedAboutOnCloseAndNoKeepsTheWindow)
{
    for (const Edit &edit : edits()) {
        SCOPED_TRACE(edit.what);
        toolkit.fileAnswers.append(colFile);
        click("cmdOpen");
        ASSERT_TRUE(questions().isEmpty());
        edit.make();
        toolkit.messages.clear();
        const QStringList before = state();
        toolkit.messageAnswers = {MsgResult::Cancel};
        EXPECT_FALSE(window->close());
        EXPECT_EQ(questions(), QStringList{Closing});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state(), before);

        toolkit.messageAnswers = {MsgResult::Cancel};
        EXPECT_FALSE(openOther()) << "asked before the dialog: Cancel shows none";
        EXPECT_EQ(questions(), QStringList{Opening});
        EXPECT_EQ(state(), before) << "Cancel keeps the file and the edits";

        toolkit.messageAnswers = {MsgResult::Discard};
        EXPECT_TRUE(openOther());
        EXPECT_EQ(questions(), QStringList{Opening});
        EXPECT_EQ(window->colFile(), otherFile);
        EXPECT_TRUE(window->close()) << "the new file is as it was read: nothing to ask";
        EXPECT_TRUE(questions().isEmpty());
        window->show();
    }
    edits()[0].make();
    toolkit.messageAnswers = {MsgResult::Discard};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(questions(), QStringList{Closing});
    EXPECT_FALSE(window->isVisible());
}

// Looking around changes texts, not settings: a flag read as " 01 " stored back as 1, a colour
// text in upper case rewritten in lower case by a cancelled colour dialog.
TEST_F(UnwrittenTest, NothingIsAskedWithoutAnEdit)
{
    clickItem(20);
    clickItem(35);
    clickItem(1);
    click("cmdSetColor");
    toolkit.colorAnswers = {std::nullopt};
    click("cmdFontColor");
    EXPECT_EQ(text("txtFontColor")->text(), s("0000ff"));
    openOther();
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(questions().isEmpty());

    // Before any colour file nothing is asked either.
    ScriptedToolkit fresh;
    frmMain empty(fresh);
    empty.show();
    EXPECT_TRUE(empty.close());
    EXPECT_TRUE(fresh.messages.isEmpty());
}

TEST_F(UnwrittenTest, AnEditUndoneInThePanelIsNoLongerUnwritten)
{
    box("chkHutoji")->setChecked(true);
    EXPECT_TRUE(window->isWindowModified()) << "the title's * counts the panel, as closing does";
    box("chkHutoji")->setChecked(false);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(UnwrittenTest, AWriteLeavesNothingToAskAbout)
{
    box("chkHutoji")->setChecked(true);
    click("cmdUpdate"); // stores the panel, asks, writes
    EXPECT_EQ(toolkit.messages.size(), 2);
    toolkit.messages.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(questions().isEmpty());
    window->show();

    // An overwrite answered No writes nothing: the stored edit is still unwritten.
    box("chkKasen")->setChecked(true);
    toolkit.messageAnswers = {MsgResult::No, MsgResult::Cancel};
    click("cmdUpdate");
    toolkit.messages.clear();
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions(), QStringList{Closing});
}

// The direct write puts the stored items into sakura.ini, and loading that type's colours gives
// them back, so it leaves nothing unwritten; it does not store the panel, so an edit still in the
// panel stays unwritten.
TEST_F(UnwrittenTest, TheDirectWriteTakesTheStoredItemsButNotThePanel)
{
    toolkit.fileAnswers.append(iniFile);
    click("cmdOpenIni");
    box("chkHutoji")->setChecked(true);
    click("cmdSetColor");
    click("cmdColorToSakura");
    toolkit.messages.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(questions().isEmpty());
    window->show();

    box("chkKasen")->setChecked(true);
    click("cmdColorToSakura");
    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions(), QStringList{Closing});
}

// 破棄 lets the edits go only once other colours take their place: a cancelled dialog or a file
// that cannot be opened leaves them here.
TEST_F(UnwrittenTest, DiscardThenNoNewColoursKeepsTheEdits)
{
    box("chkHutoji")->setChecked(true);
    const QStringList before = state();
    for (const QString &answer : {QString(), dir.filePath(QStringLiteral("missing.col"))}) {
        SCOPED_TRACE(answer.isEmpty() ? "cancelled" : "missing");
        toolkit.messageAnswers = {MsgResult::Discard};
        open(answer);
        ASSERT_FALSE(toolkit.messages.isEmpty());
        EXPECT_EQ(toolkit.messages.takeFirst().text, Opening);
        EXPECT_EQ(toolkit.messages.size(), answer.isEmpty() ? 0 : 1);
        if (!toolkit.messages.isEmpty()) {
            EXPECT_EQ(toolkit.messages.takeFirst().icon, MsgIcon::Critical);
        }
        EXPECT_EQ(state(), before);
    }
}

// 保存 writes as 上書き would, without its own question, and then the command goes on; where the
// write does not happen (it fails, or the name asked for is cancelled) the command ends and the
// edits stay.
TEST_F(UnwrittenTest, SaveWritesFirstAndAWriteThatFailsEndsTheCommand)
{
    box("chkHutoji")->setChecked(true);
    toolkit.messageAnswers = {MsgResult::Save};
    EXPECT_TRUE(openOther());
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[0].text, Opening);
    EXPECT_EQ(toolkit.messages[1].text, overwrittenReport(colFile));
    EXPECT_EQ(window->colFile(), otherFile);
    ColorSession reread;
    reread.take(ColorSession::readColorFile(colFile));
    EXPECT_EQ(reread.colors()(1).Hutoji, s("1"));
    toolkit.messages.clear();

    // The file gone and a folder in its place: the write fails, nothing else happens.
    box("chkHutoji")->setChecked(true);
    ASSERT_TRUE(QFile::remove(otherFile));
    ASSERT_TRUE(QDir().mkdir(otherFile));
    toolkit.messageAnswers = {MsgResult::Save};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[0].text, Closing);
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(box("chkHutoji")->isChecked());
    EXPECT_TRUE(window->session().hasUnwrittenEdits()) << "stored, still to be written";
    toolkit.messages.clear();

    // Colours no file holds yet: 保存 asks for a name first; cancelling it ends the command.
    toolkit.fileAnswers.append(iniFile);
    click("cmdOpenIni");
    toolkit.messageAnswers = {MsgResult::Discard};
    window->findChild<QComboBox *>(QStringLiteral("cboType"))->setCurrentIndex(1);
    for (QAction *action : window->actions())
        if (action->objectName() == QLatin1String("mnuLoadType"))
            action->trigger();
    ASSERT_EQ(window->session().source().kind(), ColorSource::Kind::SettingsType);
    box("chkKasen")->setChecked(true);
    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::Save};
    toolkit.fileAnswers = {QString()}; // the save dialog cancelled
    EXPECT_FALSE(window->close());
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(box("chkKasen")->isChecked());
}

// With Qt's own message box the question has the desktop's three buttons: Escape is キャンセル
// (the window stays with its edits), Return is 保存 (written, then closed).
TEST(UnwrittenQuestion, EscapeCancelsAndReturnSaves)
{
    testApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.col"));
    QByteArray bytes = "[SakuraColor]\r\n";
    for (int n = 1; n <= ColorItems::Count; ++n)
        bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QtToolkit toolkit;
    frmMain window(toolkit);
    toolkit.setParentWidget(&window);
    window.showLoadedColorFile(path, ColorSession::readColorFile(path).table); // no notes
    window.show();
    auto *bold = window.findChild<QCheckBox *>(QStringLiteral("chkHutoji"));
    bold->setChecked(true);

    QStringList buttons;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(window.close());
    EXPECT_EQ(buttons.size(), 3);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(bold->isChecked());

    QString asked;
    QString reported;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        whenModal<QMessageBox>([&](QMessageBox *report) {
            reported = report->text();
            report->accept();
        });
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, Closing);
    EXPECT_EQ(reported, overwrittenReport(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("C[TXT]=1,1,000000,ffffff,0\r\n"));
}
