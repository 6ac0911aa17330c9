#include "window/itemlabel.h"

#include "window/colorwords.h"
#include "window/itemlist.h"
#include "window/usertext.h"
#include "window/windowaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pigmara
{

namespace
{

// What assistive tools learn of a label besides its name: a list entry that can be selected
// and whose colouring is on or off, and that is clicked by its press action.
class ItemLabelAccessible : public QAccessibleWidget
{
public:
    explicit ItemLabelAccessible(ItemLabel *label)
        : QAccessibleWidget(label, QAccessible::ListItem)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = label()->isSelected();
        if (const std::optional<bool> on = label()->isOn()) {
            state.checkable = true;
            state.checked = *on;
        }
        return state;
    }

    // Its list, where it is in one.
    QAccessibleInterface *parent() const override
    {
        if (ItemList *list = ItemList::of(label()))
            return QAccessible::queryAccessibleInterface(list);
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        QStringList parts;
        if (const std::optional<bool> on = label()->isOn()) {
            // What the label shows, once it has been drawn from a record.
            parts << UserText::itemColoring(*on);
            const QPalette &p = label()->palette();
            parts << UserText::itemLooks(ColorWords::spoken(p.color(QPalette::WindowText)),
                                         ColorWords::spoken(p.color(QPalette::Window)),
                                         label()->font().bold(), label()->font().underline());
        }
        if (label()->isSelected())
            parts << UserText::itemSelected();
        if (label()->isAbsent())
            parts << UserText::itemAbsent();
        if (const std::optional<double> ratio = label()->lowContrast())
            parts << UserText::lowContrast(*ratio);
        return parts.join(UserText::listSeparator());
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ItemLabel *label() const { return static_cast<ItemLabel *>(widget()); }
};

QAccessibleInterface *itemLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ItemLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ItemLabelAccessible(static_cast<ItemLabel *>(object));
    return nullptr;
}

// Black on light grounds, white on dark ones: a mark that shows on every item's colours.
QColor markColor(const QColor &back)
{
    return qGray(back.rgb()) >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

ItemLabel::ItemLabel(QWidget *parent) : QAbstractButton(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(itemLabelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Drawn as a label is: the window's colour roles, the background filled before the paint.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setColorRole(QPalette::Window, QColor(Qt::white));
}

bool ItemLabel::event(QEvent *event)
{
    const bool handled = QAbstractButton::event(event);
    // The style marks buttons for hover repaints; nothing here looks different under the mouse.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

void ItemLabel::setBold(bool bold)
{
    if (font().bold() == bold)
        return;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void ItemLabel::setUnderline(bool underline)
{
    if (font().underline() == underline)
        return;
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void ItemLabel::setBackColor(const QColor &color)
{
    setColorRole(QPalette::Window, color);
}

void ItemLabel::setForeColor(const QColor &color)
{
    setColorRole(QPalette::WindowText, color);
}

void ItemLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (!shortcut().isEmpty())
        setShortcut(QKeySequence()); // a caption is shown as it is: an "&" makes no access key
    updateAccessibleName();
}

void ItemLabel::setAbsent(bool absent)
{
    if (m_absent == absent)
        return;
    m_absent = absent;
    updateAccessibleName();
    update();
}

void ItemLabel::setHalo(bool halo)
{
    if (m_halo == halo)
        return;
    m_halo = halo;
    update();
}

void ItemLabel::setLowContrast(std::optional<double> ratio)
{
    if (m_lowContrast == ratio)
        return;
    m_lowContrast = ratio;
    setToolTip(ratio ? UserText::lowContrast(*ratio) : QString());
    update();
}

void ItemLabel::setItemName(const QString &name)
{
    m_itemName = name;
    updateAccessibleName();
}

void ItemLabel::updateAccessibleName()
{
    // The item's own name: the caption's mark of on or off is told by the state instead.
    const QString item = m_itemName.isEmpty() ? text() : m_itemName;
    const QString name = m_absent ? UserText::absentItemName(item) : item;
    if (accessibleName() != name) // each change is announced to assistive tools
        setAccessibleName(name);
}

void ItemLabel::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    announceState(true, false);
}

void ItemLabel::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    announceState(false, true);
    if (selected) { // the one selected item of its list, which screen readers say
        QAccessibleEvent event(this, QAccessible::Selection);
        announce(&event);
    }
}

void ItemLabel::announceState(bool on, bool selected)
{
    QAccessible::State changed;
    changed.checked = on;
    changed.checkable = on; // the first drawing from a record makes the state known
    changed.selected = selected;
    QAccessibleStateChangeEvent event(this, changed);
    announce(&event);
}

void ItemLabel::setColorRole(int role, const QColor &color)
{
    // Setting a palette resolves it anew against the window's, the largest part of a redraw of
    // all items; a redraw mostly leaves one of the two colours as it was.
    const auto colorRole = QPalette::ColorRole(role);
    QPalette p = palette();
    bool unchanged = true;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        unchanged =
            unchanged && p.isBrushSet(group, colorRole) && p.color(group, colorRole) == color;
    if (unchanged)
        return;
    p.setColor(colorRole, color);
    setPalette(p);
}

void ItemLabel::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    Q_EMIT focusEntered();
}

void ItemLabel::keyPressEvent(QKeyEvent *event)
{
    const auto move = [&](Move m) {
        Q_EMIT moveRequested(m);
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return move(Move::Previous);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return move(Move::Next);
    case Qt::Key_PageUp:
        return move(Move::PageUp);
    case Qt::Key_PageDown:
        return move(Move::PageDown);
    case Qt::Key_Home:
        return move(Move::First);
    case Qt::Key_End:
        return move(Move::Last);
    default:
        QAbstractButton::keyPressEvent(event); // Space presses and clicks as on any button
    }
}

void ItemLabel::drawCaptionAsLine(QPainter &painter, const QRect &r) const
{
    // A focused label lays its caption out as one line of text and centres that line by its
    // exact height, not by the font's rounded height as a plain label does. At some font sizes
    // the two differ by a pixel; the focused caption keeps the place it has always had. The
    // line's top is on a whole pixel, above the exact centre when that falls between two.
    QTextLayout layout(text(), font(), painter.device());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(r.width());
    layout.endLayout();
    const qreal height = line.isValid() ? line.height() : 0;
    const qreal top = std::floor(std::max((r.height() - height) / 2, qreal(0)));
    layout.draw(&painter, QPointF(r.x(), r.y() + top));
}

void ItemLabel::paintEvent(QPaintEvent *)
{
    // The caption as a plain label draws it: left, centred in the height, in the text colour;
    // when focused, as a label that takes the focus draws it.
    QPainter painter(this);
    const QRect r = rect();
    const QColor mark = markColor(palette().color(QPalette::Window));
    // The ratio of a low contrast at the right end, in a small plain face.
    QFont small = font();
    small.setBold(false);
    small.setUnderline(false);
    const QString ratio = m_lowContrast ? UserText::contrastMark(*m_lowContrast) : QString();
    const QRect ratioArea = r.adjusted(0, 0, -4, 0);
    if (m_absent) {
        // Hatched: the item is not in the file, shown in the editor's default. The hatching
        // leaves the caption (and the ratio) on its own background, so it reads as well as the
        // item's own colours let it; lines across a light caption (半角空白's grey) would hide it.
        QColor hatch = mark;
        hatch.setAlpha(150);
        QRegion hatched(r);
        hatched -=
            painter.boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text())
                .adjusted(-2, -1, 2, 1);
        if (!ratio.isEmpty()) {
            painter.setFont(small);
            hatched -= painter.boundingRect(ratioArea, Qt::AlignRight | Qt::AlignVCenter, ratio)
                           .adjusted(-2, -1, 2, 1);
            painter.setFont(font());
        }
        painter.save();
        painter.setClipRegion(hatched);
        painter.fillRect(r, QBrush(hatch, Qt::BDiagPattern));
        painter.restore();
    }
    const QColor ink = palette().color(QPalette::WindowText);
    const auto drawCaption = [&](const QPoint &offset) {
        const QRect at = r.translated(offset);
        if (hasFocus())
            drawCaptionAsLine(painter, at);
        else
            painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text());
    };
    if (m_halo) {
        // The caption drawn first a pixel around in the colour that stands out from its own.
        painter.setPen(markColor(ink));
        for (const QPoint offset : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                                    QPoint(1, 0), QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)})
            drawCaption(offset);
    }
    painter.setPen(ink);
    drawCaption(QPoint());
    if (!ratio.isEmpty()) {
        // In the colour that stands out from the background.
        painter.save();
        painter.setFont(small);
        painter.setPen(mark);
        painter.drawText(ratioArea, Qt::AlignRight | Qt::AlignVCenter, ratio);
        painter.restore();
    }

    // The labels of the list overlap by one row of pixels, the next one on top: the selection
    // frame ends above that row so that it shows whole.
    const QRect frame = r.adjusted(0, 0, -1, -2);
    if (m_selected) {
        painter.setPen(QPen(mark, 1));
        painter.drawRect(frame);
    }
    if (hasFocus()) {
        // Dotted; inside the selection frame when there is one.
        painter.setPen(QPen(mark, 1, Qt::DotLine));
        painter.drawRect(m_selected ? frame.adjusted(1, 1, -1, -1) : r.adjusted(0, 0, -1, -1));
    }
}

} // namespace pigmara
