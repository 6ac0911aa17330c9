#include "window/itemlabel.h"

#include "toolkit/bgrcolor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ItemLabel::ItemLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setColorRole(QPalette::Window, 0xffffff);
}

// A QLabel that can take the keyboard focus lays its text out through a whole text document,
// on every change of text or font and at every paint, which made the start-up and a unify over
// all items several times slower. A caption needs none of that: text and font are changed
// while the label is not focusable, so it stays on the plain text path.
template <class Change> void ItemLabel::changePlainly(Change change)
{
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    change();
    setFocusPolicy(policy);
}

bool ItemLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange: {
        // Each of these lays the text out again.
        bool handled = false;
        changePlainly([&] { handled = QLabel::event(event); });
        return handled;
    }
    default:
        return QLabel::event(event);
    }
}

void ItemLabel::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    changePlainly([&] { setFont(f); });
}

void ItemLabel::setUnderline(bool underline)
{
    QFont f = font();
    f.setUnderline(underline);
    changePlainly([&] { setFont(f); });
}

void ItemLabel::setBackColor(quint32 bgr)
{
    setColorRole(QPalette::Window, bgr);
}

void ItemLabel::setForeColor(quint32 bgr)
{
    setColorRole(QPalette::WindowText, bgr);
}

void ItemLabel::setCaption(const QString &caption)
{
    changePlainly([&] { setText(caption); });
    if (accessibleName() != caption) // each change is announced to assistive tools
        setAccessibleName(caption);
}

void ItemLabel::setColorRole(int role, quint32 bgr)
{
    // Setting a palette resolves it anew against the window's, the largest part of a redraw of
    // all items; a redraw mostly leaves one of the two colours as it was.
    const auto colorRole = QPalette::ColorRole(role);
    const QColor color = toQColor(bgr);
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

void ItemLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ItemLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (click)
        Q_EMIT clicked();
    else
        QLabel::mouseReleaseEvent(event);
}

void ItemLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        Q_EMIT stepRequested(-1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Q_EMIT stepRequested(+1);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ItemLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame in the inverse of the background, so it shows on every item's colours.
    const QColor back = palette().color(QPalette::Window);
    QPainter painter(this);
    painter.setPen(
        QPen(QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
