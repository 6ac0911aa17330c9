/*
 * Checks the main window as it stands before a colour file is loaded: its size and flags, the
 * place, caption and enabled state of its controls, the help text, the item labels, the icon and
 * the first file dialogs. Expected positions are written in twips and turned into pixels by one
 * helper, while another reads the caption of whatever widget a table row names. Most tests look at
 * the window the fixture holds; the start-up test builds a second one with its own scripted
 * toolkit and environment.
 */
#include "windowtest.h"

#include "model/coloritems.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace pigmara;

namespace
{

// Fifteen twips make one pixel. Each of the four values is rounded by itself, so a width does not
// depend on where the left edge fell.
QRect twips(int left, int top, int width, int height)
{
    // Adding 0.5 before the truncating cast rounds to the nearest pixel for values of zero and up:
    // 7837 / 15 is 522.47, which becomes 522. A negative value would not round this way.
    const auto px = [](int t) { return int(t / 15.0 + 0.5); };
    return QRect(px(left), px(top), px(width), px(height));
}

// Tries one widget family after another, since the text has a different getter in each.
QString captionOf(QWidget *w)
{
    // Push buttons and check boxes both derive from QAbstractButton, so this one cast serves both.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    // No row expects this caption, so a widget of another kind fails the comparison rather than
    // passing as an empty caption.
    return QStringLiteral("?");
}

} // namespace

TEST_F(WindowTest, WindowIsFixedAndTitled)
{
    EXPECT_EQ(window->windowTitle(), s("Pigmara"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(493, 576));
    EXPECT_EQ(window->maximumSize(), QSize(493, 576));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThemWithTheirCaptions)
{
    struct Row {
        const char *name;
        const char *parent;
        const char *kind;
        const char *caption;
        // Relative to the parent widget: for the controls in Frame1 the origin is the group box's
        // corner, not the window's.
        QRect geometry;
        bool enabled;
        // When true, only the top left of geometry is compared, because the width and height
        // follow the caption's font.
        bool autoSize;
    };
    const Row rows[] = {
        {"cmdOpen", "frmMain", "QPushButton", "色設定ファイルを開く(&O)",
         twips(4320, 120, 3015, 375), true, false},
        {"Frame1", "frmMain", "QGroupBox", "設定内容", twips(4320, 600, 3015, 2775), true, false},
        {"lblName", "Frame1", "QLabel", "", twips(120, 240, 2775, 255), true, false},
        {"chkDisp", "Frame1", "QCheckBox", "色分け/表示", twips(120, 720, 1335, 255), false,
         false},
        {"chkHutoji", "Frame1", "QCheckBox", "太字", twips(120, 960, 735, 255), false, false},
        {"chkKasen", "Frame1", "QCheckBox", "下線", twips(120, 1200, 735, 255), false, false},
        {"Label36", "Frame1", "QLabel", "文字色", twips(120, 1590, 540, 180), true, true},
        {"txtFontColor", "Frame1", "QLineEdit", "", twips(720, 1545, 735, 270), false, false},
        {"cmdFontColor", "Frame1", "QPushButton", "選択", twips(1440, 1560, 735, 255), false,
         false},
        {"cmdFontColorAll", "Frame1", "QPushButton", "統一", twips(2280, 1560, 615, 255), false,
         false},
        {"Label37", "Frame1", "QLabel", "背景色", twips(120, 1950, 540, 180), true, true},
        {"txtBackColor", "Frame1", "QLineEdit", "", twips(720, 1905, 735, 270), false, false},
        {"cmdBackColor", "Frame1", "QPushButton", "選択", twips(1440, 1920, 735, 255), false,
         false},
        {"cmdBackColorAll", "Frame1", "QPushButton", "統一", twips(2280, 1920, 615, 255), false,
         false},
        {"cmdSetColor", "Frame1", "QPushButton", "設定内容反映", twips(1560, 2280, 1335, 375),
         false, false},
        {"cmdUpdate", "frmMain", "QPushButton", "色設定ファイルを上書き(&U)",
         twips(4320, 3480, 3015, 375), false, false},
        {"Label2", "frmMain", "QLabel", "タイプ", twips(4320, 7837, 450, 180), true, true},
        {"cboType", "frmMain", "QComboBox", "", twips(4800, 7777, 1935, 300), false, false},
        {"cmdOpenIni", "frmMain", "QPushButton", "取得", twips(6720, 7800, 615, 255), true, false},
        {"cmdColorToSakura", "frmMain", "QPushButton", "現在の色設定を直接サクラへ(&S)",
         twips(4320, 8160, 3015, 375), false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *w = control(row.name);
        // ASSERT leaves the test at once, as the lines below dereference w; the rows after a
        // missing control are then not checked.
        ASSERT_NE(w, nullptr);
        // inherits() also accepts a subclass of the named class.
        EXPECT_TRUE(w->inherits(row.kind));
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(captionOf(w), s(row.caption));
        EXPECT_EQ(w->isEnabled(), row.enabled);
        if (row.autoSize) {
            EXPECT_EQ(w->pos(), row.geometry.topLeft());
            EXPECT_EQ(w->size(), w->sizeHint()); // sized to its caption
        } else {
            EXPECT_EQ(w->geometry(), row.geometry);
        }
    }
    auto *cboType = control<QComboBox>("cboType");
    EXPECT_FALSE(cboType->isEditable());
    EXPECT_EQ(cboType->count(), 0);
}

TEST_F(WindowTest, HelpTextIsTheNineteenLinesJoinedWithCrLf)
{
    const char *lines[] = {
        "[ちょっと説明]",
        "１．左の色設定名のはじめの「◇」",
        "\u3000\u3000は色分け/表示のon/offです。",
        "\u3000\u3000◇：off\u3000\u3000\u3000◆：on",
        "",
        "２．色設定をしたい設定名をクリック",
        "\u3000\u3000すると設定内容で編集できるように",
        "\u3000\u3000なります。",
        "",
        "３．色設定後、設定内容反映か他の",
        "\u3000\u3000設定名をクリックするまで反映",
        "\u3000\u3000されません。ご注意ください。",
        "",
        "４．上書きしない限りファイルには",
        "\u3000\u3000反映されません。やり直す場合",
        "\u3000\u3000はファイルを開きなおしてください。",
        "",
        "５．直接設定する場合は取得を押し",
        "\u3000\u3000てsakura.iniを選択してください。",
    };
    QStringList expected;
    for (const char *line : lines)
        expected.append(s(line));
    auto *label1 = control<QLabel>("Label1");
    // join() puts the break between lines only: 19 lines give 18 breaks and none at the end.
    EXPECT_EQ(label1->text(), expected.join(s("\r\n")));
    EXPECT_EQ(label1->geometry(), twips(4320, 3960, 3015, 3735));
    EXPECT_EQ(label1->palette().color(QPalette::Window), QColor(Qt::white));
    // The white Window colour checked above is painted as background only with this switched on.
    EXPECT_TRUE(label1->autoFillBackground());
    EXPECT_EQ(label1->frameShape(), QFrame::Box);
}

TEST_F(WindowTest, ItemLabelsShowBareNamesInAColumn)
{
    QSet<QString> seen;
    // Items are numbered from 1, hence the n - 1 in the position below.
    for (int n = 1; n <= ColorItems::Count; ++n) {
        SCOPED_TRACE(n);
        auto *label = qobject_cast<ItemLabel *>(itemLabel(n));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), window.get());
        // The step is 240 twips (16 pixels) but the height 255 (17 pixels), so each label shares
        // one pixel row with the next: the first covers rows 8 to 24 and the second starts at 24.
        EXPECT_EQ(label->geometry(), twips(120, 120 + 240 * (n - 1), 4095, 255));
        EXPECT_EQ(label->text(), ColorItems::name(n));
        EXPECT_EQ(label->accessibleName(), ColorItems::name(n));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_TRUE(label->isEnabled());
        // One stop of the Tab order, the first item's; a click focuses any of them.
        EXPECT_EQ(label->focusPolicy(), n == 1 ? Qt::StrongFocus : Qt::ClickFocus);
        seen.insert(label->objectName());
    }
    EXPECT_EQ(itemLabel(30)->objectName(), s("lblRKA"));
    // The same formula worked out for n = 35: 120 + 240 * 34 = 8280 twips, pixel 552.
    EXPECT_EQ(itemLabel(35)->geometry().top(), 8280 / 15);
    // A set drops duplicates, so reaching the full count proves that no two labels share an object
    // name.
    EXPECT_EQ(seen.size(), ColorItems::Count);
}

TEST_F(WindowTest, IconIsOurBicycle)
{
    const QImage image(s(":/BIKE"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_LE(image.colorCount(), 256);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // Read when first drawn, it is the bicycle's own pixels.
    const QImage shown = window->windowIcon().pixmap(32, 32).toImage();
    // Images compare equal only pixel by pixel in a like format, so both are converted to ARGB32
    // first.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              image.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(WindowTest, StartClearsThePathsAndSetsUpTheFileDialogs)
{
    // Declared before the window that is given them, so both outlive it when the test ends.
    ScriptedToolkit fresh;
    FakeEnvironment system; // a Wine prefix, but no editor in it
    frmMain started(fresh, system);
    EXPECT_EQ(started.colFile(), QString());
    EXPECT_EQ(started.sakuraIni(), QString());
    EXPECT_EQ(started.curItem(), 0);
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(started.colorTable()(n), ColorRec{});

    // The order of the clicks fixes the order of the records: the colour file dialog is entry 0,
    // the INI dialog entry 1.
    for (const char *button : {"cmdOpen", "cmdOpenIni"})
        QTest::mouseClick(started.findChild<QWidget *>(QLatin1String(button)), Qt::LeftButton);
    // Must hold before the two entries are indexed below.
    ASSERT_EQ(fresh.filesAsked.size(), 2);
    EXPECT_EQ(fresh.filesAsked[0],
              (FileDialog{s("色設定ファイルを開く"), s("色設定ファイル(*.col)|*.col"), s("col"),
                          s("*.col")}));
    EXPECT_EQ(fresh.filesAsked[1],
              (FileDialog{s("INIファイルを選択"), s("INIファイル|*.ini"), s("ini"), s("*.ini")}));
}

TEST_F(WindowTest, ColourTextsKeepWhatTheProgramSets)
{
    auto *box = control<QLineEdit>("txtFontColor");
    EXPECT_FALSE(box->isEnabled()) << "nothing to type into before there are colours";
    // Set by the program while the box is disabled. Ten characters are more than a six-digit
    // colour needs, so a length limit or a filter on the box would show up as a shortened text.
    showColorText(ColorSession::Field::FontColor, "0123456789");
    EXPECT_EQ(box->text(), s("0123456789"));
}
