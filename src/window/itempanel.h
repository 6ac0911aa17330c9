#pragma once

#include "model/coloritems.h"
#include "model/colorrec.h"
#include "session/colorsession.h"

#include <QColor>
#include <QGroupBox>
#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pigmara
{

class FlagBox;

// The editor panel "設定内容" (Frame1): one item's name, flags and colour texts, with the
// buttons that pick and unify a colour and store the panel. It takes and gives one record; the
// buttons show the window's commands, which decide what they do and when they can be pressed.
class ItemPanel : public QGroupBox
{
    Q_OBJECT
public:
    using Field = ColorSession::Field;

    explicit ItemPanel(QWidget *parent = nullptr);

    // Shows record as item n's, each flag ticked when the editor reads it as on. A flag the
    // editor forces for item n (ColorItems::ignored) shows the forced value, greyed, and cannot
    // be changed, but stays in the Tab order named with the reason; the colour controls the
    // editor never uses for it are disabled, with a tooltip saying so. Both still give back the
    // record's own values. Throws RangeError for an n outside the items, leaving the panel
    // unchanged.
    void setRecord(int n, const ColorRec &record);
    int itemNumber() const { return m_item; } // the item shown, 0 before one is
    // The record the panel shows, as it would be stored: flags "0"/"1", the colour texts.
    ColorRec record() const;

    QString colorText(Field field) const;
    // A text set by the program stays exactly as set.
    void setColorText(Field field, const QString &text);

    // Takes what was typed into the colour boxes: a colour (see TypedColor) as it is or
    // converted; anything else is refused (colorTextRefused) and the box goes back to its last
    // colour. Done when a box is left or Enter pressed in it, and by the window before it uses
    // the colour texts. False when something was refused.
    bool takeTypedColors();

    // The flags, the colour boxes and the buttons take input once there are colours.
    void setEditable(bool editable);

    QPushButton *pickButton(Field field) const;
    QPushButton *unifyButton(Field field) const;
    QPushButton *storeButton() const { return m_storeButton; }
    // Whether the click of field's 統一 now handled came from the mouse (not Space, Return or
    // the menu); asked once per click.
    bool takeUnifyMouseClick(Field field);

Q_SIGNALS:
    // A flag or a colour text changed, by the user or by the program.
    void edited();
    // What was typed into a colour box is not a colour.
    void colorTextRefused(const QString &typed);
    // What was typed into field's box was taken as another text of that colour (a "#RRGGBB"
    // turned into the editor's order), which the box shows now.
    void typedColorConverted(Field field);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *colorBox(Field field) const;
    bool takeTyped(Field field);
    // A "#RRGGBB" is shown converted as soon as it is whole.
    void convertTyped(Field field);
    // The colour beside a box: what it holds, or its last colour while what it holds is none.
    QColor swatchColor(Field field) const;
    QRect swatchRect(Field field) const;

    bool m_swatches = false;  // while an item is shown
    QString m_fontColorTaken; // each box's last colour
    QString m_backColorTaken;

    void updateEnabled();

    bool m_editable = false;
    ColorItems::Ignored m_ignored;
    int m_item = 0;
    QString m_itemName;
    bool m_unifyByMouse[2] = {false, false};

    // The controls by what they are; their object names are the legacy ones (README).
    QLabel *m_nameLabel = nullptr;                 // lblName
    FlagBox *m_colorOnBox = nullptr;               // chkDisp
    FlagBox *m_boldBox = nullptr;                  // chkHutoji
    FlagBox *m_underlineBox = nullptr;             // chkKasen
    QLineEdit *m_fontColorBox = nullptr;           // txtFontColor
    QPushButton *m_pickFontColorButton = nullptr;  // cmdFontColor
    QPushButton *m_unifyFontColorButton = nullptr; // cmdFontColorAll
    QLineEdit *m_backColorBox = nullptr;           // txtBackColor
    QPushButton *m_pickBackColorButton = nullptr;  // cmdBackColor
    QPushButton *m_unifyBackColorButton = nullptr; // cmdBackColorAll
    QPushButton *m_storeButton = nullptr;          // cmdSetColor
};

} // namespace pigmara
