#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace pigmara
{

// The window's context menu: the window's commands (its actions, each with the keyboard shortcut
// the menu shows) in the order given. The menu opens on a right click anywhere in the window,
// with the Menu key or Shift+F10; the shortcuts are the actions' own and work while it is
// closed.
class CommandMenu : public QObject
{
    Q_OBJECT
public:
    explicit CommandMenu(QWidget *window);

    // The next entry: one of the window's actions.
    void addAction(QAction *action);
    void addSeparator();
    // A submenu named name, filled anew by fill each time it opens.
    QMenu *addSubmenu(const char *name, const QString &text, std::function<void(QMenu *)> fill);

    // What a screen reader calls the menu.
    void setName(const QString &name) { m_name = name; }
    // Opens the menu with its top left corner at globalPos; it closes by itself. Opened from the
    // keyboard, its first command that can run is the current one, so it is read at once.
    void popup(const QPoint &globalPos, bool fromKeyboard = false);
    QMenu *menu() const { return m_menu; } // nullptr until the menu was first opened

Q_SIGNALS:
    void opened(); // each time the menu opens

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint besideFocus() const;

    QWidget *m_window;
    QString m_name;
    QList<QAction *> m_entries; // in menu order, separators included
    QMenu *m_menu = nullptr;    // made on first use: the start-up needs only the shortcuts
};

} // namespace pigmara
