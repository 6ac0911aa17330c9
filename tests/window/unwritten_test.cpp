// Nothing lost by a slip: closing the window or opening another colour file asks first while
// there are edits no write has taken, and asks nothing otherwise.
#include "windowtest.h"

#include "model/colortext.h"
#include "qtapp.h"
#include "toolkit/qttoolkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace
{

void copyFixture(const char *name, const QString &to)
{
    QFile::remove(to);
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PIGMARA_TEST_DATA "/editor/") + QLatin1String(name), to));
}

const QString Closing = QStringLiteral(
    "まだ書き込んでいない変更があります。\r\n変更を破棄して終了します。よろしいですか？");

QString opening(const char *file)
{
    return QStringLiteral("まだ書き込んでいない変更があります。\r\n"
                          "変更を破棄して「%1」を開きます。よろしいですか？")
        .arg(QLatin1String(file));
}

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
            EXPECT_EQ(m.buttons, MsgButtons::YesNoDefaultNo) << m.text.toStdString();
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
    void openOther()
    {
        toolkit.fileAnswers.append(otherFile);
        click("cmdOpen");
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
        toolkit.messageAnswers = {MsgResult::No};
        EXPECT_FALSE(window->close());
        EXPECT_EQ(questions(), QStringList{Closing});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state(), before);

        toolkit.messageAnswers = {MsgResult::No};
        openOther();
        EXPECT_EQ(questions(), QStringList{opening("other.col")});
        EXPECT_EQ(state(), before) << "No keeps the file and the edits";

        toolkit.messageAnswers = {MsgResult::Yes};
        openOther();
        EXPECT_EQ(questions(), QStringList{opening("other.col")});
        EXPECT_EQ(window->colFile(), otherFile);
        EXPECT_TRUE(window->close()) << "the new file is as it was read: nothing to ask";
        EXPECT_TRUE(questions().isEmpty());
        window->show();
    }
    edits()[0].make();
    toolkit.messageAnswers = {MsgResult::Yes};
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
    box("chkHutoji")->setChecked(false);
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
    toolkit.messageAnswers = {MsgResult::No, MsgResult::No};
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
    toolkit.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions(), QStringList{Closing});
}

TEST_F(UnwrittenTest, AFailedOpenAsksNothingAndKeepsTheEdits)
{
    box("chkHutoji")->setChecked(true);
    const QStringList before = state();
    toolkit.fileAnswers.append(QString()); // cancelled
    click("cmdOpen");
    toolkit.fileAnswers.append(dir.filePath(QStringLiteral("missing.col")));
    click("cmdOpen");
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical) << "only the failure is shown";
    EXPECT_EQ(state(), before);
}

// With Qt's own message box Escape is No, and so is Return (a slip of Enter): the window stays
// with its edits.
TEST(UnwrittenQuestion, EscapeAndReturnKeepTheWindow)
{
    testApp();
    QtToolkit toolkit;
    frmMain window(toolkit);
    toolkit.setParentWidget(&window);
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = ColorRec{s("1"), s("0"), s("0"), s("000000"), s("ffffff")};
    window.showLoadedColorFile(s("/tmp/x/a.col"), table);
    window.show();
    auto *bold = window.findChild<QCheckBox *>(QStringLiteral("chkHutoji"));
    bold->setChecked(true);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Return");
        QString asked;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            asked = box->text();
            QTest::keyClick(box, key);
        });
        EXPECT_FALSE(window.close());
        EXPECT_EQ(asked, Closing);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(bold->isChecked());
    }
    // Nothing unwritten any more: closing asks nothing (a box would wait here and fail the test).
    bold->setChecked(false);
    EXPECT_TRUE(window.close());
}
