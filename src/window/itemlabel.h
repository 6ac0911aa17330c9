#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

class QPainter;

namespace pigmara
{

// The list label of one colour item: a preview of its caption drawn in the item's own colours,
// bold and underline, and a button that is clicked with the mouse, Space or Enter. It paints
// its caption itself, as a plain label would, and marks with a frame whether it is the
// selected item; the frame leaves the caption's colours and font as they are.
class ItemLabel : public QAbstractButton
{
    Q_OBJECT
public:
    // The moves inside the list asked for with the keyboard.
    enum class Move { Previous, Next, PageUp, PageDown, First, Last };
    Q_ENUM(Move)

    explicit ItemLabel(QWidget *parent = nullptr);

    // Each of these changes only this label.
    void setBold(bool bold);
    void setUnderline(bool underline);
    void setBackColor(const QColor &color);
    void setForeColor(const QColor &color);
    void setCaption(const QString &caption);
    // The accessible name, the caption when none is given: the item's name without the
    // caption's mark of whether it is on.
    void setItemName(const QString &name);
    // Whether the item's colouring is on (its caption's filled diamond); unknown before the
    // item has been drawn from a record.
    void setOn(bool on);
    std::optional<bool> isOn() const { return m_on; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // An item its file lacks: hatched across its colours, and its accessible name says so.
    void setAbsent(bool absent);
    bool isAbsent() const { return m_absent; }
    // A caption that would all but vanish in its colours gets a halo in a contrasting colour;
    // any other is drawn as it always was.
    void setHalo(bool halo);
    bool hasHalo() const { return m_halo; }
    // A text colour under 3:1 against the background: its ratio, shown at the label's right
    // end and in its tooltip and description; nullopt for a legible one.
    void setLowContrast(std::optional<double> ratio);
    std::optional<double> lowContrast() const { return m_lowContrast; }

Q_SIGNALS:
    void moveRequested(ItemLabel::Move move);
    void focusEntered();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaptionAsLine(QPainter &painter, const QRect &r) const;
    void setColorRole(int role, const QColor &color);
    void announceState(bool on, bool selected);
    void updateAccessibleName();

    QString m_itemName;
    std::optional<bool> m_on;
    bool m_selected = false;
    bool m_absent = false;
    bool m_halo = false;
    std::optional<double> m_lowContrast;
};

} // namespace pigmara
