/*
 * Ties a button to an action both ways; the state is copied first because enabledChanged reports
 * only later changes.
 */
#include "window/actionbutton.h"

#include <QAbstractButton>
#include <QAction>

namespace pigmara
{

void showAsButton(QAction *action, QAbstractButton *button)
{
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, button, &QAbstractButton::setEnabled);
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

} // namespace pigmara
