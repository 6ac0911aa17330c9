// テーマを読み込む with a scripted user: a theme of each kind as colours no file holds yet, its
// dialog, the title, the reading notes, and a bad theme that changes nothing.
#include "windowtest.h"

#include "model/colortext.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const QString Theme = QStringLiteral(PIGMARA_TEST_DATA "/vscode/small-dark.json");

class ThemeTest : public WindowTest
{
protected:
    void loadTheme(const QString &path)
    {
        toolkit.fileAnswers.append(path);
        window->findChild<QAction *>(QStringLiteral("mnuLoadTheme"))->trigger();
    }
    QStringList state() const
    {
        QStringList all{window->windowTitle(), window->colFile(),
                        QString::number(window->curItem())};
        for (int n = 1; n <= ColorItems::Count; ++n)
            all << ColorText::joinValue(window->colorTable()(n));
        return all;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ThemeTest, OpensTheThemeAsUnwrittenColoursThatOverwriteAsksANameFor)
{
    loadTheme(Theme);
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
    ASSERT_EQ(toolkit.filesAsked.size(), 1);
    EXPECT_EQ(toolkit.filesAsked[0].title, s("テーマを読み込む"));
    // A filter for each kind the program reads, and one for every file.
    EXPECT_EQ(toolkit.filesAsked[0].filter,
              s("VS Code テーマ (*.json)|*.json|TextMate / Sublime Text テーマ (*.tmTheme)|"
                "*.tmTheme|base16 (*.yaml *.yml)|*.yaml;*.yml|すべてのファイル|*"));
    EXPECT_EQ(window->windowTitle(), s("テーマ「Small Dark」[*] - Pigmara"));
    EXPECT_EQ(window->colFile(), QString());
    EXPECT_EQ(window->curItem(), 1);
    EXPECT_EQ(ColorText::joinValue(window->colorTable()(1)), s("1,0,e0e0e0,202020,0"));
    EXPECT_TRUE(control("cmdUpdate")->isEnabled());

    // Unwritten: 上書き asks for a name first; the cancel leaves them unwritten.
    click("cmdUpdate");
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_TRUE(toolkit.messages.isEmpty());
    toolkit.messageAnswers = {MsgResult::Cancel};
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    toolkit.fileAnswers.clear(); // no dialog after キャンセル
    EXPECT_TRUE(takeMessageTexts().value(0).contains(s("まだ書き込んでいない変更があります")));
    EXPECT_EQ(window->windowTitle(), s("テーマ「Small Dark」[*] - Pigmara"));

    // Saved under a name, they are that file's colours, and the next open asks nothing.
    const QString saved = dir.filePath(s("dark.col"));
    toolkit.fileAnswers.append(saved);
    click("cmdUpdate");
    EXPECT_EQ(takeMessageTexts(), QStringList{savedReport(saved)});
    EXPECT_TRUE(readBytes(saved).contains("C[TXT]=1,0,e0e0e0,202020,0\r\n"));
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(window->windowTitle(), s("keys-any-order-sjis.col[*] - Pigmara"));
}

TEST_F(ThemeTest, ABadThemeOrUnwrittenEditsKeptChangeNothing)
{
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    control<QCheckBox>("chkHutoji")->setChecked(!control<QCheckBox>("chkHutoji")->isChecked());
    const QStringList before = state();
    const QString asked = s("テーマを読み込みますか？"); // before the dialog

    const QString bad = dir.filePath(s("bad.json"));
    writeBytes(bad, "{\"include\": \"bad.json\"}");
    toolkit.messageAnswers = {MsgResult::Discard};
    loadTheme(bad);
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_TRUE(toolkit.messages[0].text.contains(asked));
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[1].text.contains(bad)) << toolkit.messages[1].text.toStdString();
    EXPECT_EQ(state(), before);
    toolkit.messages.clear();

    toolkit.messageAnswers = {MsgResult::Cancel};
    loadTheme(Theme);
    EXPECT_EQ(toolkit.filesAsked.size(), 2) << "no dialog after キャンセル";
    toolkit.fileAnswers.clear();
    EXPECT_TRUE(takeMessageTexts().value(0).contains(asked));
    EXPECT_EQ(state(), before);

    toolkit.messageAnswers = {MsgResult::Discard};
    loadTheme(QString()); // the dialog cancelled
    EXPECT_EQ(takeMessageTexts().size(), 1);
    EXPECT_EQ(state(), before);
}

// A .tmTheme and a base16 scheme load as a VS Code theme does, told by their content whatever
// their names: the title names the theme, the text takes its colours (red first in the theme,
// blue first in the editor's value).
TEST_F(ThemeTest, TheOtherKindsLoadByTheirContent)
{
    QByteArray base16 = "scheme: \"Small Sixteen\"\nauthor: \"me\"\n";
    for (int n = 0; n < 16; ++n)
        base16 += "base0" + QByteArray::number(n, 16).toUpper() + ": \"" +
                  (n == 0   ? QByteArray("102030")
                   : n == 5 ? QByteArray("c08040")
                            : "808080") +
                  "\"\n";
    const struct {
        const char *file;
        QByteArray bytes;
        const char *title;
    } kinds[] = {
        {"small.tmTheme",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
         "<plist version=\"1.0\"><dict><key>name</key><string>Small TM</string>"
         "<key>settings</key><array><dict><key>settings</key><dict>"
         "<key>background</key><string>#102030</string>"
         "<key>foreground</key><string>#C08040</string></dict></dict></array></dict></plist>\n",
         "テーマ「Small TM」[*] - Pigmara"},
        {"scheme.yaml", base16, "テーマ「Small Sixteen」[*] - Pigmara"},
        {"scheme-named-as-json.json", base16, "テーマ「Small Sixteen」[*] - Pigmara"},
    };
    for (const auto &kind : kinds) {
        const QString file = dir.filePath(QString::fromLatin1(kind.file));
        writeBytes(file, kind.bytes);
        toolkit.messageAnswers = {MsgResult::Discard}; // the colours of the case before
        loadTheme(file);
        for (const ScriptedToolkit::Message &m : toolkit.messages)
            EXPECT_EQ(m.icon == MsgIcon::Critical, false) << kind.file << m.text.toStdString();
        toolkit.messages.clear();
        EXPECT_EQ(window->windowTitle(), s(kind.title)) << kind.file;
        EXPECT_EQ(ColorText::joinValue(window->colorTable()(1)), s("1,0,4080c0,302010,0"))
            << kind.file;
    }
}

// After the load, the items the conversion left under 3:1 are told with the colours they now
// have; a theme with none tells nothing (the first test).
TEST_F(ThemeTest, ItemsMadeHardToReadAreToldAfterTheLoad)
{
    // Black on the dark blue of base0D: the bookmark's mark.
    QByteArray base16 = "scheme: \"Dim\"\n";
    for (int n = 0; n < 16; ++n)
        base16 += "base0" + QByteArray::number(n, 16).toUpper() + ": \"" +
                  (n == 0xD ? QByteArray("202050")
                   : n == 5 ? QByteArray("ffffff")
                            : "000000") +
                  "\"\n";
    const QString file = dir.filePath(s("dim.yaml"));
    writeBytes(file, base16);
    loadTheme(file);
    EXPECT_EQ(window->windowTitle(), s("テーマ「Dim」[*] - Pigmara"));
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Information);
    const QString text = toolkit.messages[0].text;
    const int mark = ColorItems::numberOfCode(u"MRK");
    const ColorRec shown = window->colorTable()(mark);
    EXPECT_TRUE(text.contains(s("3:1 未満")));
    EXPECT_TRUE(
        text.contains(s("・%1 C[MRK]: 文字色 %2、背景色 %3 で ")
                          .arg(UserText::itemName(mark), shown.FontColor, shown.BackColor)))
        << text.toStdString();
}
