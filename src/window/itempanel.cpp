#include "window/itempanel.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"
#include "window/twips.h"
#include "window/usertext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

QString flagText(const QCheckBox *box)
{
    return QString::number(box->isChecked() ? 1 : 0);
}

// The colour texts only show what the colour dialog or a selected item put there; typing is
// limited to six characters, while a text set by the program stays exactly as set.
void limitTyping(QLineEdit *box)
{
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(".{0,6}"),
                           QRegularExpression::DotMatchesEverythingOption),
        box));
}

} // namespace

ItemPanel::ItemPanel(QWidget *parent) : QGroupBox(parent)
{
    setTitle(UserText::panelTitle());
    m_lblName = place<QLabel>(this, "lblName", 120, 240, 2775, 255);
    m_lblName->setTextFormat(Qt::PlainText);
    m_chkDisp = place<QCheckBox>(this, "chkDisp", 120, 720, 1335, 255);
    m_chkDisp->setText(UserText::dispFlag());
    m_chkHutoji = place<QCheckBox>(this, "chkHutoji", 120, 960, 735, 255);
    m_chkHutoji->setText(UserText::boldFlag());
    m_chkKasen = place<QCheckBox>(this, "chkKasen", 120, 1200, 735, 255);
    m_chkKasen->setText(UserText::underlineFlag());

    auto *label36 = place<QLabel>(this, "Label36", 120, 1590, 540, 180);
    label36->setText(UserText::fontColorLabel());
    label36->adjustSize();
    m_txtFontColor = place<QLineEdit>(this, "txtFontColor", 720, 1545, 735, 270);
    limitTyping(m_txtFontColor);
    m_cmdFontColor = place<QPushButton>(this, "cmdFontColor", 1440, 1560, 735, 255);
    m_cmdFontColor->setText(UserText::pickButton());
    m_cmdFontColorAll = place<QPushButton>(this, "cmdFontColorAll", 2280, 1560, 615, 255);
    m_cmdFontColorAll->setText(UserText::unifyButton());

    auto *label37 = place<QLabel>(this, "Label37", 120, 1950, 540, 180);
    label37->setText(UserText::backColorLabel());
    label37->adjustSize();
    m_txtBackColor = place<QLineEdit>(this, "txtBackColor", 720, 1905, 735, 270);
    limitTyping(m_txtBackColor);
    m_cmdBackColor = place<QPushButton>(this, "cmdBackColor", 1440, 1920, 735, 255);
    m_cmdBackColor->setText(UserText::pickButton());
    m_cmdBackColorAll = place<QPushButton>(this, "cmdBackColorAll", 2280, 1920, 615, 255);
    m_cmdBackColorAll->setText(UserText::unifyButton());

    m_cmdSetColor = place<QPushButton>(this, "cmdSetColor", 1560, 2280, 1335, 375);
    m_cmdSetColor->setText(UserText::storeButton());

    for (QCheckBox *box : {m_chkDisp, m_chkHutoji, m_chkKasen})
        connect(box, &QCheckBox::toggled, this, &ItemPanel::edited);
    for (QLineEdit *box : {m_txtFontColor, m_txtBackColor})
        connect(box, &QLineEdit::textChanged, this, &ItemPanel::edited);

    m_txtFontColor->setEnabled(false);
    m_txtBackColor->setEnabled(false);
    setEditable(false);
}

void ItemPanel::setRecord(int n, const ColorRec &record)
{
    const QString name = ColorItems::name(n); // a range error before anything changes
    m_lblName->setText(name);
    m_chkDisp->setChecked(EditorValue::isOn(record.Disp));
    m_chkHutoji->setChecked(EditorValue::isOn(record.Hutoji));
    m_chkKasen->setChecked(EditorValue::isOn(record.Kasen));
    m_txtFontColor->setText(record.FontColor);
    m_txtBackColor->setText(record.BackColor);
}

ColorRec ItemPanel::record() const
{
    return ColorRec{flagText(m_chkDisp), flagText(m_chkHutoji), flagText(m_chkKasen),
                    m_txtFontColor->text(), m_txtBackColor->text()};
}

QString ItemPanel::colorText(Field field) const
{
    return colorBox(field)->text();
}

void ItemPanel::setColorText(Field field, const QString &text)
{
    colorBox(field)->setText(text);
}

void ItemPanel::setEditable(bool editable)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_chkDisp, m_chkHutoji, m_chkKasen, m_cmdFontColor, m_cmdFontColorAll, m_cmdBackColor,
             m_cmdBackColorAll, m_cmdSetColor})
        w->setEnabled(editable);
}

QPushButton *ItemPanel::pickButton(Field field) const
{
    return field == Field::FontColor ? m_cmdFontColor : m_cmdBackColor;
}

QPushButton *ItemPanel::unifyButton(Field field) const
{
    return field == Field::FontColor ? m_cmdFontColorAll : m_cmdBackColorAll;
}

QLineEdit *ItemPanel::colorBox(Field field) const
{
    return field == Field::FontColor ? m_txtFontColor : m_txtBackColor;
}
