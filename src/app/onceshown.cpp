#include "app/onceshown.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pigmara
{

namespace
{

// Waits on the window's platform window for its first expose.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWidget *window, std::function<void()> act)
        : QObject(window), m_window(window), m_act(std::move(act))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            runSoon();
        return false;
    }

    void runSoon()
    {
        if (m_done)
            return;
        m_done = true;
        // After the expose has been handled and the window drawn.
        QTimer::singleShot(0, m_window, [this] {
            const std::function<void()> act = std::move(m_act);
            deleteLater();
            act();
        });
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_act;
    bool m_done = false;
};

} // namespace

void runOnceShown(QWidget *window, std::function<void()> act)
{
    auto *watch = new ExposeWatch(window, std::move(act));
    window->winId(); // the platform window exists from here on
    QWindow *handle = window->windowHandle();
    if (handle->isExposed())
        watch->runSoon();
    else
        handle->installEventFilter(watch);
}

} // namespace pigmara
