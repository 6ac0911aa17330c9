/*
 * Implements a check box that can be held at a forced value while it still takes the focus and
 * explains itself. setForced() and setFree() switch m_forced, which painting, mouse, keyboard and
 * the accessibility interface all consult. The box's own check state is not touched by forcing, so
 * it shows again once the box is free. The first box constructed registers the factory that gives
 * screen readers the matching interface.
 */
#include "window/flagbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace pigmara
{

namespace
{

// A check box as it is shown: a forced one says the forced value and offers no toggle.
class FlagBoxAccessible : public QAccessibleWidget
{
public:
    explicit FlagBoxAccessible(FlagBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        // While forced, the accessible name is the reason; once setFree() has cleared it, the
        // caption is used.
        if (t == QAccessible::Name && box()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isShownChecked();
        state.readOnly = box()->isForced();
        return state;
    }
    QStringList actionNames() const override
    {
        // No toggle is offered where click() would have no effect.
        if (box()->isForced() || !box()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    FlagBox *box() const { return static_cast<FlagBox *>(widget()); }
};

QAccessibleInterface *flagBoxAccessible(const QString &className, QObject *object)
{
    // Returning nullptr for other classes lets Qt go on to its other factories.
    if (className == QLatin1String(FlagBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new FlagBoxAccessible(static_cast<FlagBox *>(object));
    return nullptr;
}

} // namespace

FlagBox::FlagBox(QWidget *parent) : QCheckBox(parent)
{
    // A static local is initialised once, so further boxes do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(flagBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void FlagBox::setForced(bool shown, const QString &reason)
{
    // A new reason alone changes the name and tooltip but not the picture, so it needs no repaint.
    const bool changed = !m_forced || m_shown != shown;
    m_forced = true;
    m_shown = shown;
    setAccessibleName(reason);
    setToolTip(reason);
    if (changed)
        update();
}

void FlagBox::setFree()
{
    if (!m_forced)
        return;
    m_forced = false;
    setAccessibleName(QString()); // its caption again
    setToolTip(QString());
    update();
}

bool FlagBox::hitButton(const QPoint &pos) const
{
    return !m_forced && QCheckBox::hitButton(pos);
}

void FlagBox::nextCheckState()
{
    if (!m_forced) // Space and a screen reader's toggle change nothing that is forced
        QCheckBox::nextCheckState();
}

void FlagBox::paintEvent(QPaintEvent *event)
{
    if (!m_forced) {
        QCheckBox::paintEvent(event);
        return;
    }
    // Drawn as a disabled box showing the forced value, with the frame of the focus when it
    // has it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption() has set the bit of the real check state; all value bits are cleared so
    // that only the forced one remains. The focus bit is kept.
    option.state &=
        ~(QStyle::State_Enabled | QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    option.state |= m_shown ? QStyle::State_On : QStyle::State_Off;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace pigmara
