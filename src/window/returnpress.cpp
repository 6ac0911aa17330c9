/*
 * Gives a button an event filter that turns a plain Return or Enter into a click.
 */
#include "window/returnpress.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace pigmara
{

namespace
{

class ReturnPress : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad arrives with KeypadModifier, so that one counts as plain.
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled())
            button->click();
        // Taken even from a disabled button, so the press goes no further.
        return true;
    }
};

} // namespace

void pressOnReturn(QPushButton *button)
{
    // The button is the filter's parent and deletes it.
    button->installEventFilter(new ReturnPress(button));
}

} // namespace pigmara
