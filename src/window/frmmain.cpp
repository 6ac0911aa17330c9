#include "window/frmmain.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/failure.h"
#include "toolkit/toolkit.h"
#include "window/helptextfit.h"
#include "window/itemlabel.h"
#include "window/itemlabelgroup.h"
#include "window/windowface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

// The layout is given in twips; 15 twips make a pixel at 96 dots per inch, and Qt scales the
// pixels on high-DPI screens.
constexpr int px(int twips)
{
    return (twips * 2 + 15) / 30;
}

template <class Widget>
Widget *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

QString helpText()
{
    const QStringList lines{
        QStringLiteral("[ちょっと説明]"),
        QStringLiteral("１．左の色設定名のはじめの「◇」"),
        QStringLiteral("　　は色分け/表示のon/offです。"),
        QStringLiteral("　　◇：off　　　◆：on"),
        QString(),
        QStringLiteral("２．色設定をしたい設定名をクリック"),
        QStringLiteral("　　すると設定内容で編集できるように"),
        QStringLiteral("　　なります。"),
        QString(),
        QStringLiteral("３．色設定後、設定内容反映か他の"),
        QStringLiteral("　　設定名をクリックするまで反映"),
        QStringLiteral("　　されません。ご注意ください。"),
        QString(),
        QStringLiteral("４．上書きしない限りファイルには"),
        QStringLiteral("　　反映されません。やり直す場合"),
        QStringLiteral("　　はファイルを開きなおしてください。"),
        QString(),
        QStringLiteral("５．直接設定する場合は取得を押し"),
        QStringLiteral("　　てsakura.iniを選択してください。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString flagText(const QCheckBox *box)
{
    return QString::number(box->isChecked() ? 1 : 0);
}

// A check box takes the whole number of a flag text: 0 unticked, 1 ticked.
bool flagState(const QString &flag, int item, const QCheckBox *box)
{
    const std::optional<int> state = ColorText::flagNumber(flag);
    if (!state || *state > 1)
        throw TypeError(QStringLiteral("「%1」の「%2」の値「%3」は 0 か 1 ではありません。")
                            .arg(ColorItems::name(item), box->text(), flag));
    return *state == 1;
}

} // namespace

frmMain::frmMain(Toolkit &toolkit, QWidget *parent) : QWidget(parent), m_toolkit(toolkit)
{
    createControls();
    setUpDialogs();
    connectHandlers();
    createCommandMenu();
    Load();
}

// The file dialogs keep these settings, and the file name, between uses.
void frmMain::setUpDialogs()
{
    m_toolkit.cdOpen.DefaultExt = QStringLiteral("col");
    m_toolkit.cdOpen.DialogTitle = QStringLiteral("色設定ファイルを開く");
    m_toolkit.cdOpen.Filter = QStringLiteral("色設定ファイル(*.col)|*.col");
    m_toolkit.cdOpen.FileName = QStringLiteral("*.col");

    m_toolkit.cdIniOpen.DefaultExt = QStringLiteral("ini");
    m_toolkit.cdIniOpen.DialogTitle = QStringLiteral("INIファイルを選択");
    m_toolkit.cdIniOpen.Filter = QStringLiteral("INIファイル|*.ini");
    m_toolkit.cdIniOpen.FileName = QStringLiteral("*.ini");

    m_toolkit.cdSave.DefaultExt = QStringLiteral("col");
    m_toolkit.cdSave.DialogTitle = QStringLiteral("名前を付けて保存");
    m_toolkit.cdSave.Filter = QStringLiteral("色設定ファイル(*.col)|*.col");
    m_toolkit.cdSave.FileName = QStringLiteral("*.col");
}

void frmMain::createControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pigmara"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(7395), px(8640));

    setFont(windowFace(font()));

    // The item labels come first, so Tab reaches the list before the commands.
    for (int n = 1; n <= ColorItems::Count; ++n) {
        auto *label = new ItemLabel(this);
        label->setObjectName(ColorItems::labelName(n));
        label->setGeometry(px(120), px(120 + 240 * (n - 1)), px(4095), px(255));
        label->setCaption(ColorItems::name(n));
        m_itemLabels.append(label);
    }
    m_itemGroup = new ItemLabelGroup(m_itemLabels, this);

    cmdOpen = place<QPushButton>(this, "cmdOpen", 4320, 120, 3015, 375);
    cmdOpen->setText(QStringLiteral("色設定ファイルを開く(&O)"));

    Frame1 = place<QGroupBox>(this, "Frame1", 4320, 600, 3015, 2775);
    Frame1->setTitle(QStringLiteral("設定内容"));
    lblName = place<QLabel>(Frame1, "lblName", 120, 240, 2775, 255);
    lblName->setTextFormat(Qt::PlainText);
    chkDisp = place<QCheckBox>(Frame1, "chkDisp", 120, 720, 1335, 255);
    chkDisp->setText(QStringLiteral("色分け/表示"));
    chkHutoji = place<QCheckBox>(Frame1, "chkHutoji", 120, 960, 735, 255);
    chkHutoji->setText(QStringLiteral("太字"));
    chkKasen = place<QCheckBox>(Frame1, "chkKasen", 120, 1200, 735, 255);
    chkKasen->setText(QStringLiteral("下線"));

    // The colour texts only show what the colour dialog or a selected item put there; typing
    // is limited to six characters, while a text set by the program stays exactly as set.
    const auto sixTyped = [](QLineEdit *box) {
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral(".{0,6}"),
                               QRegularExpression::DotMatchesEverythingOption),
            box));
    };
    Label36 = place<QLabel>(Frame1, "Label36", 120, 1590, 540, 180);
    Label36->setText(QStringLiteral("文字色"));
    Label36->adjustSize();
    txtFontColor = place<QLineEdit>(Frame1, "txtFontColor", 720, 1545, 735, 270);
    sixTyped(txtFontColor);
    cmdFontColor = place<QPushButton>(Frame1, "cmdFontColor", 1440, 1560, 735, 255);
    cmdFontColor->setText(QStringLiteral("選択"));
    cmdFontColorAll = place<QPushButton>(Frame1, "cmdFontColorAll", 2280, 1560, 615, 255);
    cmdFontColorAll->setText(QStringLiteral("統一"));

    Label37 = place<QLabel>(Frame1, "Label37", 120, 1950, 540, 180);
    Label37->setText(QStringLiteral("背景色"));
    Label37->adjustSize();
    txtBackColor = place<QLineEdit>(Frame1, "txtBackColor", 720, 1905, 735, 270);
    sixTyped(txtBackColor);
    cmdBackColor = place<QPushButton>(Frame1, "cmdBackColor", 1440, 1920, 735, 255);
    cmdBackColor->setText(QStringLiteral("選択"));
    cmdBackColorAll = place<QPushButton>(Frame1, "cmdBackColorAll", 2280, 1920, 615, 255);
    cmdBackColorAll->setText(QStringLiteral("統一"));

    cmdSetColor = place<QPushButton>(Frame1, "cmdSetColor", 1560, 2280, 1335, 375);
    cmdSetColor->setText(QStringLiteral("設定内容反映"));

    cmdUpdate = place<QPushButton>(this, "cmdUpdate", 4320, 3480, 3015, 375);
    cmdUpdate->setText(QStringLiteral("色設定ファイルを上書き(&U)"));

    Label1 = place<QLabel>(this, "Label1", 4320, 3960, 3015, 3735);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFrameShape(QFrame::Box);
    Label1->setFrameShadow(QFrame::Plain);
    Label1->setAutoFillBackground(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(white);

    Label2 = place<QLabel>(this, "Label2", 4320, 7837, 450, 180);
    Label2->setText(QStringLiteral("タイプ"));
    Label2->adjustSize();
    cboType = place<QComboBox>(this, "cboType", 4800, 7777, 1935, 300);
    cboType->setEditable(false);
    Label2->raise(); // its caption reaches under the type list's left edge
    cmdOpenIni = place<QPushButton>(this, "cmdOpenIni", 6720, 7800, 615, 255);
    cmdOpenIni->setText(QStringLiteral("取得"));
    cmdColorToSakura = place<QPushButton>(this, "cmdColorToSakura", 4320, 8160, 3015, 375);
    cmdColorToSakura->setText(QStringLiteral("現在の色設定を直接サクラへ(&S)"));

    // Enabled by a load or by the choice of the editor settings file; the colour texts never.
    for (QWidget *w : std::initializer_list<QWidget *>{chkDisp, chkHutoji, chkKasen, txtFontColor,
                                                       cmdFontColor, cmdFontColorAll, txtBackColor,
                                                       cmdBackColor, cmdBackColorAll, cmdSetColor,
                                                       cmdUpdate, cboType, cmdColorToSakura})
        w->setEnabled(false);
}

void frmMain::connectHandlers()
{
    for (int n = 1; n <= ColorItems::Count; ++n) {
        ItemLabel *label = m_itemLabels[n - 1];
        connect(label, &ItemLabel::clicked, this, [this, n] { itemLabel_Click(n); });
    }
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmMain::cmdUpdate_Click);
    connect(cmdOpenIni, &QPushButton::clicked, this, &frmMain::cmdOpenIni_Click);
    connect(cmdColorToSakura, &QPushButton::clicked, this, &frmMain::cmdColorToSakura_Click);
    connect(cmdSetColor, &QPushButton::clicked, this, &frmMain::cmdSetColor_Click);
    connect(cmdFontColor, &QPushButton::clicked, this, &frmMain::cmdFontColor_Click);
    connect(cmdBackColor, &QPushButton::clicked, this, &frmMain::cmdBackColor_Click);
    connect(cmdFontColorAll, &QPushButton::clicked, this, &frmMain::cmdFontColorAll_Click);
    connect(cmdBackColorAll, &QPushButton::clicked, this, &frmMain::cmdBackColorAll_Click);
}

// The window's start-up, run once before any click.
void frmMain::Load()
{
    strColFile = QString();
    // Read as the pixmap it is: an icon made from a file name first looks the file up in the
    // MIME database, which costs more than reading it.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/BIKE"), "XPM")));
    Label1->setText(helpText());
    fitTextToLabel(Label1);
}

void frmMain::showLoadedColorFile(const QString &path, const ColorTable &table)
{
    strColFile = path;
    for (QWidget *w : std::initializer_list<QWidget *>{chkDisp, chkHutoji, chkKasen, cmdFontColor,
                                                       cmdBackColor, cmdFontColorAll,
                                                       cmdBackColorAll, cmdSetColor, cmdUpdate})
        w->setEnabled(true);
    for (int n = 1; n <= ColorItems::Count; ++n) {
        m_colorTable(n) = table(n);
        m_colorTable.setPresent(n, table.isPresent(n));
        drawItemLabel(n);
    }
    // The panel shows the last item, so the click on item 1 stores it into item 35.
    CurItem = ItemNumber(ColorItems::Count);
    showItemSetting(CurItem);
    itemLabel_Click(1);
    markWritten();
}

void frmMain::showTypeList(const QString &path, const QStringList &names)
{
    strSakuraIni = path;
    cboType->setEnabled(true);
    cmdColorToSakura->setEnabled(true);
    cboType->clear();
    for (int n = 0; n < names.size(); ++n)
        cboType->insertItem(n, names[n]); // position n is type n, an empty name included
    cboType->setCurrentIndex(0);
}

void frmMain::ShowItemLabel()
{
    drawItemLabel(CurItem);
}

void frmMain::ShowItemSetting()
{
    showItemSetting(CurItem);
}

void frmMain::drawItemLabel(int n)
{
    const ColorRec &r = m_colorTable(n); // a range error before anything is drawn
    ItemLabel *label = m_itemLabels[n - 1];
    label->setAbsent(!m_colorTable.isPresent(n));
    const QString on = QStringLiteral("1");
    label->setBold(r.Hutoji == on);
    label->setUnderline(r.Kasen == on);
    label->setBackColor(ColorText::colorValue(r.BackColor));
    label->setForeColor(ColorText::colorValue(r.FontColor));
    label->setCaption((r.Disp == on ? QStringLiteral("◆") : QStringLiteral("◇")) +
                      ColorItems::name(n));
    label->setOn(r.Disp == on);
}

void frmMain::showItemSetting(int n)
{
    const ColorRec &r = m_colorTable(n);
    // Every flag is checked before the panel changes: a panel showing half of one item and half
    // of another would be stored into the wrong record by the next click.
    const bool disp = flagState(r.Disp, n, chkDisp);
    const bool hutoji = flagState(r.Hutoji, n, chkHutoji);
    const bool kasen = flagState(r.Kasen, n, chkKasen);
    lblName->setText(ColorItems::name(n));
    chkDisp->setChecked(disp);
    chkHutoji->setChecked(hutoji);
    chkKasen->setChecked(kasen);
    txtFontColor->setText(r.FontColor);
    txtBackColor->setText(r.BackColor);
    m_itemGroup->select(n); // the item in the panel is the one framed in the list
}

void frmMain::cmdSetColor_Click()
{
    storePanel(PanelStore::AddsAbsentItem);
}

void frmMain::storePanel(PanelStore how)
{
    try {
        ColorRec &r = m_colorTable(CurItem);
        const ColorRec before = r;
        r.Disp = flagText(chkDisp);
        r.Hutoji = flagText(chkHutoji);
        r.Kasen = flagText(chkKasen);
        r.FontColor = txtFontColor->text();
        r.BackColor = txtBackColor->text();
        // An item the file lacks shows the editor's default: it joins the file once edited.
        if (how == PanelStore::AddsAbsentItem || r != before)
            m_colorTable.setPresent(CurItem, true);
        ShowItemLabel();
    } catch (...) {
        showFailure(); // the fields stored so far keep their new values
    }
}

void frmMain::itemLabel_Click(int n)
{
    if (!ColorItems::isItemNumber(CurItem))
        return;                                  // nothing to edit before colours are loaded
    storePanel(PanelStore::KeepsUneditedAbsent); // the item being left; a failure is shown
                                                 // and the click goes on
    try {
        showItemSetting(n);
    } catch (...) {
        showFailure(); // the panel still shows the item left, so it stays selected
        return;
    }
    CurItem = ItemNumber(n);
}

void frmMain::cmdFontColor_Click()
{
    pickColor(txtFontColor);
}

void frmMain::cmdBackColor_Click()
{
    pickColor(txtBackColor);
}

void frmMain::cmdFontColorAll_Click()
{
    unifyColor(txtFontColor, &ColorRec::FontColor);
}

void frmMain::cmdBackColorAll_Click()
{
    unifyColor(txtBackColor, &ColorRec::BackColor);
}

// Changes only the panel's text: the record and the label follow when the panel is stored.
void frmMain::pickColor(QLineEdit *box)
{
    try {
        const QString t = box->text();
        const quint32 start = ColorText::combine(ColorText::dialogParts(t));
        m_toolkit.cdColor.Flags = ColorDialog::RgbInit;
        m_toolkit.cdColor.Color = start;
        m_toolkit.ShowColor(m_toolkit.cdColor);
        // Also after a cancel, which leaves the starting colour: the text is then normalised.
        box->setText(ColorText::colorText(m_toolkit.cdColor.Color));
    } catch (...) {
        // A failed pick leaves the text as it was, without a message.
    }
}

// Gives every record the panel's colour, item by item; the selection and the panel stay.
void frmMain::unifyColor(QLineEdit *box, QString ColorRec::*field)
{
    try {
        for (int n = 1; n <= ColorItems::Count; ++n) {
            if (!m_colorTable.isPresent(n))
                continue; // an item the file lacks stays as the editor would have it
            m_colorTable(n).*field = box->text();
            drawItemLabel(n);
        }
    } catch (...) {
        showFailure(); // the items up to the failing one keep the new colour
    }
}

void frmMain::showFailure()
{
    m_toolkit.MsgBox(Toolkit::describeFailure(), MsgButtons::Ok, MsgIcon::Critical);
}
