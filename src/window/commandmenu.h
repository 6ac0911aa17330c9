#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace pigmara
{

// The window's context menu: its commands, each with the keyboard shortcut the menu shows. The
// menu opens on a right click anywhere in the window, with the Menu key or Shift+F10; the
// shortcuts work while it is closed. A command that belongs to a control is enabled exactly while
// that control is, so a shortcut never does what its control could not.
class CommandMenu : public QObject
{
    Q_OBJECT
public:
    explicit CommandMenu(QWidget *window);

    // A command named name (its objectName) that runs run. With a control to follow it is enabled
    // while that control is; without, always.
    QAction *addCommand(const char *name, const QString &text, const QList<QKeySequence> &keys,
                        QWidget *follows, std::function<void()> run);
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
    struct Command {
        QAction *action;
        QPointer<QWidget> follows;
    };
    QPoint besideFocus() const;

    QWidget *m_window;
    QString m_name;
    QList<Command> m_commands; // in menu order, separators included
    QMenu *m_menu = nullptr;   // made on first use: the start-up needs only the shortcuts
};

} // namespace pigmara
