#include "window/commandmenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace pigmara
{

CommandMenu::CommandMenu(QWidget *window) : QObject(window), m_window(window)
{
    // Right clicks are taken before any control sees them: a disabled button or check box would
    // swallow its own, and none of the window's controls has a context menu of its own. Keys
    // that open a context menu are taken when no control used them and they reach the window.
    window->installEventFilter(this);
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

void CommandMenu::addAction(QAction *action)
{
    m_entries.append(action);
}

QMenu *CommandMenu::addSubmenu(const char *name, const QString &text,
                               std::function<void(QMenu *)> fill)
{
    auto *submenu = new QMenu(text, m_window);
    submenu->setObjectName(QLatin1String(name));
    submenu->menuAction()->setObjectName(QLatin1String(name));
    connect(submenu, &QMenu::aboutToShow, this, [submenu, fill = std::move(fill)] {
        submenu->clear();
        fill(submenu);
    });
    m_entries.append(submenu->menuAction());
    return submenu;
}

void CommandMenu::addSeparator()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_entries.append(separator);
}

void CommandMenu::popup(const QPoint &globalPos, bool fromKeyboard)
{
    if (!m_menu) {
        m_menu = new QMenu(m_window);
        m_menu->setObjectName(QStringLiteral("mnuCommands"));
        m_menu->setTitle(m_name);
        m_menu->setAccessibleName(m_name);
        for (QAction *action : std::as_const(m_entries))
            m_menu->addAction(action);
    }
    m_menu->popup(globalPos);
    Q_EMIT opened();
    if (!fromKeyboard)
        return;
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            m_menu->setActiveAction(action);
            break;
        }
    }
}

// Where a menu opened from the keyboard goes: at the lower left corner of the control that has
// the focus, so it does not hide it.
QPoint CommandMenu::besideFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window)
        return m_window->mapToGlobal(QPoint(0, 0));
    return focus->mapToGlobal(QPoint(0, focus->height()));
}

bool CommandMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto *e = static_cast<QContextMenuEvent *>(event);
        const bool mouse = e->reason() == QContextMenuEvent::Mouse;
        popup(mouse ? e->globalPos() : besideFocus(), !mouse);
        return true;
    }
    case QEvent::KeyPress: {
        // The platform turns the Menu key into a context menu event on some systems and not on
        // others; where it does, the menu is open by the time the key comes and takes it.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (watched != m_window || !(menuKey || shiftF10))
            return false;
        popup(besideFocus(), true);
        return true;
    }
    default:
        return false;
    }
}

} // namespace pigmara
