#include "window/itempanel.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"
#include "window/bgrcolor.h"
#include "window/colorwords.h"
#include "window/flagbox.h"
#include "window/twips.h"
#include "window/typedcolor.h"
#include "window/usertext.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace pigmara
{

namespace
{

QString flagText(const FlagBox *box)
{
    return QString::number(box->isChecked() ? 1 : 0);
}

// What can be typed or pasted into a colour box is limited only in length, so that a wrong
// paste is refused with a message rather than silently; a text set by the program stays exactly
// as set.
void limitTyping(QLineEdit *box)
{
    // The pattern also accepts an empty text, so leaving an emptied box still ends in
    // editingFinished and takeTyped(). The dot matches line breaks too, so a paste holding one is
    // let in rather than dropped here. The box is the validator's parent and deletes it.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(".{0,64}"),
                           QRegularExpression::DotMatchesEverythingOption),
        box));
}

// A colour row of the panel: its caption, colour box and two buttons. Where the caption is wider
// than the twips leave it (the English one), the row is laid out from its texts: the box
// follows the caption, wide enough for six digits, and the buttons narrow to their captions,
// ending where they did.
void fitColorRow(QLabel *caption, QLineEdit *box, QPushButton *pick, QPushButton *all)
{
    const int gap = px(60);
    if (caption->geometry().right() < box->x())
        return;
    const auto widthFor = [](const QWidget *widget, QString text, int padding) {
        return widget->fontMetrics().horizontalAdvance(text.remove(u'&')) + padding;
    };
    const int right = all->geometry().right();
    const int allWidth = std::min(all->width(), widthFor(all, all->text(), px(180)));
    const int pickWidth = std::min(pick->width(), widthFor(pick, pick->text(), px(180)));
    all->setGeometry(right + 1 - allWidth, all->y(), allWidth, all->height());
    pick->setGeometry(all->x() - gap - pickWidth, pick->y(), pickWidth, pick->height());
    const int boxWidth = std::min(box->width(), widthFor(box, QStringLiteral("ffffff"), px(150)));
    box->setGeometry(caption->geometry().right() + 1 + gap, box->y(), boxWidth, box->height());
}

// A colour row of the panel: 文字色 or 背景色, its box, 選択 and 統一.
struct ColorRow {
    QLabel *caption;
    QLineEdit *box;
    QPushButton *pick;
    QPushButton *all;
};

// Places a colour row under its object names (caption, box, 選択, 統一), the box's top at top
// twips and the rest aligned to it.
ColorRow placeColorRow(QWidget *panel, const std::array<const char *, 4> &names, int top,
                       const QString &caption)
{
    ColorRow row{place<QLabel>(panel, names[0], 120, top + 45, 540, 180), nullptr, nullptr,
                 nullptr};
    row.caption->setText(caption);
    row.caption->adjustSize();
    row.box = place<QLineEdit>(panel, names[1], 720, top, 735, 270);
    limitTyping(row.box);
    row.pick = place<QPushButton>(panel, names[2], 1440, top + 15, 735, 255);
    row.pick->setText(UserText::pickButton());
    row.all = place<QPushButton>(panel, names[3], 2280, top + 15, 615, 255);
    row.all->setText(UserText::unifyButton());
    return row;
}

} // namespace

ItemPanel::ItemPanel(QWidget *parent) : QGroupBox(parent)
{
    setTitle(UserText::panelTitle());
    m_nameLabel = place<QLabel>(this, "lblName", 120, 240, 2775, 255);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_colorOnBox = place<FlagBox>(this, "chkDisp", 120, 720, 1335, 255);
    m_colorOnBox->setText(UserText::dispFlag());
    m_boldBox = place<FlagBox>(this, "chkHutoji", 120, 960, 735, 255);
    m_boldBox->setText(UserText::boldFlag());
    m_underlineBox = place<FlagBox>(this, "chkKasen", 120, 1200, 735, 255);
    m_underlineBox->setText(UserText::underlineFlag());

    const ColorRow font =
        placeColorRow(this, {"Label36", "txtFontColor", "cmdFontColor", "cmdFontColorAll"}, 1545,
                      UserText::fontColorLabel());
    const ColorRow back =
        placeColorRow(this, {"Label37", "txtBackColor", "cmdBackColor", "cmdBackColorAll"}, 1905,
                      UserText::backColorLabel());
    m_fontColorBox = font.box;
    m_pickFontColorButton = font.pick;
    m_unifyFontColorButton = font.all;
    m_backColorBox = back.box;
    m_pickBackColorButton = back.pick;
    m_unifyBackColorButton = back.all;

    // A flag whose caption is longer than its twips (the English ones) widens to it; nothing
    // stands to the right of the flags.
    for (FlagBox *box : {m_colorOnBox, m_boldBox, m_underlineBox}) {
        const int textRoom = box->width() - style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                             style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        if (box->fontMetrics().horizontalAdvance(box->text()) > textRoom)
            box->resize(box->sizeHint().width(), box->height());
    }
    for (const ColorRow &row : {font, back})
        fitColorRow(row.caption, row.box, row.pick, row.all);

    m_storeButton = place<QPushButton>(this, "cmdSetColor", 1560, 2280, 1335, 375);
    m_storeButton->setText(UserText::storeButton());

    // The captions name the colour boxes; the buttons say which colour they act on.
    for (const ColorRow &row : {font, back})
        row.caption->setBuddy(row.box);
    // Alt+F and Alt+B go to the boxes, as an access key of their captions would (the letters of
    // the menu's 文字色を選択(&F) and 背景色を選択(&B)); the captions show no underlined letter,
    // so the window looks as it always has.
    for (const auto &[key, box] :
         {std::pair{Qt::Key_F, m_fontColorBox}, std::pair{Qt::Key_B, m_backColorBox}}) {
        auto *access = new QShortcut(QKeySequence(Qt::ALT | key), this);
        connect(access, &QShortcut::activated, box,
                [box = box] { box->setFocus(Qt::ShortcutFocusReason); });
    }
    m_pickFontColorButton->setAccessibleName(UserText::pickFontColorName());
    m_unifyFontColorButton->setAccessibleName(UserText::unifyFontColorName());
    m_pickBackColorButton->setAccessibleName(UserText::pickBackColorName());
    m_unifyBackColorButton->setAccessibleName(UserText::unifyBackColorName());
    // Each box is described by the colour of its swatch, in words.
    for (const Field field : {Field::FontColor, Field::BackColor}) {
        connect(colorBox(field), &QLineEdit::textChanged, this, [this, field] {
            colorBox(field)->setAccessibleDescription(
                UserText::colorBoxDescription(ColorWords::spoken(swatchColor(field))));
        });
    }

    for (FlagBox *box : {m_colorOnBox, m_boldBox, m_underlineBox})
        connect(box, &QCheckBox::toggled, this, &ItemPanel::edited);
    for (QPushButton *button : {m_unifyFontColorButton, m_unifyBackColorButton})
        button->installEventFilter(this);
    for (QLineEdit *box : {m_fontColorBox, m_backColorBox})
        connect(box, &QLineEdit::textChanged, this, [this] {
            update(); // the swatches
            Q_EMIT edited();
        });
    for (const Field field : {Field::FontColor, Field::BackColor}) {
        connect(colorBox(field), &QLineEdit::textEdited, this,
                [this, field] { convertTyped(field); });
        connect(colorBox(field), &QLineEdit::editingFinished, this,
                [this, field] { takeTyped(field); });
    }

    setEditable(false);
}

void ItemPanel::setRecord(int n, const ColorRec &record)
{
    const QString name = UserText::itemName(n); // a range error before anything changes
    m_nameLabel->setText(name);
    m_item = n;
    m_itemName = name;

    m_colorOnBox->setChecked(EditorValue::isOn(record.Disp));
    m_boldBox->setChecked(EditorValue::isOn(record.Hutoji));
    m_underlineBox->setChecked(EditorValue::isOn(record.Kasen));
    m_fontColorTaken = record.FontColor;
    m_backColorTaken = record.BackColor;
    m_fontColorBox->setText(record.FontColor);
    m_backColorBox->setText(record.BackColor);
    m_swatches = true;
    update();
    m_ignored = ColorItems::ignored(n);
    updateEnabled();
}

ColorRec ItemPanel::record() const
{
    // A forced flag gives back the record's own value, which it keeps under the forced one.
    return ColorRec{flagText(m_colorOnBox), flagText(m_boldBox), flagText(m_underlineBox),
                    m_fontColorBox->text(), m_backColorBox->text()};
}

QString ItemPanel::colorText(Field field) const
{
    return colorBox(field)->text();
}

// The accepted text is replaced before the box, so that the handlers run by setText() already see
// it. A later takeTyped() then finds the two equal and leaves the text alone.
void ItemPanel::setColorText(Field field, const QString &text)
{
    (field == Field::FontColor ? m_fontColorTaken : m_backColorTaken) = text;
    colorBox(field)->setText(text);
}

bool ItemPanel::takeTypedColors()
{
    // Both boxes are checked before the results are joined; a direct && on the calls would skip
    // the second box once the first was refused.
    const bool font = takeTyped(Field::FontColor);
    const bool back = takeTyped(Field::BackColor);
    return font && back;
}

bool ItemPanel::takeTyped(Field field)
{
    QLineEdit *box = colorBox(field);
    QString &taken = field == Field::FontColor ? m_fontColorTaken : m_backColorTaken;
    const QString typed = box->text();
    if (typed == taken)
        return true;
    if (const std::optional<QString> color = TypedColor::colorText(typed)) {
        taken = *color;
        if (typed != *color) {
            box->setText(*color);
            Q_EMIT typedColorConverted(field);
        }
        return true;
    }
    box->setText(taken); // before the message, so the box shows what stays
    Q_EMIT colorTextRefused(typed);
    return false;
}

void ItemPanel::convertTyped(Field field)
{
    QLineEdit *box = colorBox(field);
    const QString typed = box->text();
    // Only the whole #RRGGBB at once: a shorter form or a name is taken when the box is left,
    // so "#ff8" on the way to "#ff8800" stays as typed.
    if (!typed.trimmed().startsWith(u'#') || typed.trimmed().size() != 7)
        return;
    if (const std::optional<QString> color = TypedColor::colorText(typed)) {
        (field == Field::FontColor ? m_fontColorTaken : m_backColorTaken) = *color;
        box->setText(*color);
        Q_EMIT typedColorConverted(field);
    }
}

QColor ItemPanel::swatchColor(Field field) const
{
    const QString typed = colorText(field);
    const std::optional<QString> color = TypedColor::colorText(typed);
    const QString shown =
        color ? *color : (field == Field::FontColor ? m_fontColorTaken : m_backColorTaken);
    // As the editor reads it: a text taken from a file may be shorter than six digits.
    const ColorRec read = EditorValue::editorForm(ColorRec{{}, {}, {}, shown, {}});
    return colorOfText(read.FontColor);
}

QRect ItemPanel::swatchRect(Field field) const
{
    // A bar under the box, as wide as it, in the rows the layout leaves free below it.
    const QRect box = colorBox(field)->geometry();
    // bottom() is the box's last pixel row, so the bar starts one below it. Of its 5 rows the
    // frame in paintEvent() takes the first and last, leaving 3 for the colour.
    return QRect(box.left(), box.bottom() + 1, box.width(), 5);
}

void ItemPanel::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    if (!m_swatches)
        return; // nothing is drawn before an item is shown: the window starts as it always has
    QPainter painter(this);
    for (const Field field : {Field::FontColor, Field::BackColor}) {
        const QRect r = swatchRect(field);
        painter.fillRect(r, swatchColor(field));
        painter.setPen(palette().color(QPalette::Dark)); // a frame, for colours like the panel's
        // drawRect() with a one-pixel pen reaches one pixel past the rect's width and height,
        // hence the -1 to keep the frame on the swatch.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ItemPanel::setEditable(bool editable)
{
    m_editable = editable;
    updateEnabled();
}

void ItemPanel::updateEnabled()
{
    // A colour the editor never uses for the item: its box takes no input, and its box and
    // buttons say why (the buttons are the window's commands, which it enables).
    const auto use = [this](QLineEdit *box, QPushButton *pick, QPushButton *all, bool ignored,
                            const QString &what) {
        box->setEnabled(m_editable && !ignored);
        const QString tip = ignored ? UserText::editorDoesNotUse(what) : QString();
        for (QWidget *w : std::initializer_list<QWidget *>{box, pick, all})
            w->setToolTip(tip);
    };
    // A forced flag shows what the editor makes of it, and stays a stop of the Tab order.
    const auto force = [this](FlagBox *box, bool forced, bool value, const QString &reason) {
        box->setEnabled(m_editable);
        if (forced && m_editable)
            box->setForced(value, reason);
        else
            box->setFree();
    };
    force(m_colorOnBox, m_ignored.dispForcedOn, true,
          UserText::forcedOnName(UserText::dispFlag(), m_itemName));
    force(m_boldBox, m_ignored.bold, false,
          UserText::forcedBoldOffName(UserText::boldFlag(), m_itemName));
    force(m_underlineBox, m_ignored.underline, false,
          UserText::forcedUnderlineOffName(UserText::underlineFlag(), m_itemName));
    use(m_fontColorBox, m_pickFontColorButton, m_unifyFontColorButton, m_ignored.text,
        UserText::fontColorLabel());
    use(m_backColorBox, m_pickBackColorButton, m_unifyBackColorButton, m_ignored.back,
        UserText::backColorLabel());
}

bool ItemPanel::takeUnifyMouseClick(Field field)
{
    return std::exchange(m_unifyByMouse[field == Field::FontColor ? 0 : 1], false);
}

bool ItemPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A click is the mouse's when it comes from a mouse release; Space, Return and the menu's
    // command click without one.
    for (const Field field : {Field::FontColor, Field::BackColor}) {
        if (watched != unifyButton(field))
            continue;
        bool &byMouse = m_unifyByMouse[field == Field::FontColor ? 0 : 1];
        if (event->type() == QEvent::MouseButtonRelease) {
            // The click, if the release makes one, comes while the release is handled; one
            // released elsewhere makes none, and the next click is not the mouse's.
            byMouse = true;
            QTimer::singleShot(0, this, [&byMouse] { byMouse = false; });
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

QPushButton *ItemPanel::pickButton(Field field) const
{
    return field == Field::FontColor ? m_pickFontColorButton : m_pickBackColorButton;
}

QPushButton *ItemPanel::unifyButton(Field field) const
{
    return field == Field::FontColor ? m_unifyFontColorButton : m_unifyBackColorButton;
}

QLineEdit *ItemPanel::colorBox(Field field) const
{
    return field == Field::FontColor ? m_fontColorBox : m_backColorBox;
}

} // namespace pigmara
