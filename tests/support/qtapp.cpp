#include "qtapp.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace pigmara
{

namespace
{

int argc = 1;
char name[] = "pigmara-test";
char *argv[] = {name, nullptr};
std::unique_ptr<QTemporaryDir> home; // outlives app
std::unique_ptr<QApplication> app;

// The user's desktop plays no part: the screen is the platform's own at one device pixel per
// pixel and 96 dpi, Qt's own style and theme draw, and the user's settings, fonts and caches are
// not read, nor is anything written into the home (Qt's file dialog keeps its history there).
void useOwnDesktop()
{
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(name);
    home = std::make_unique<QTemporaryDir>();
    if (!home->isValid())
        return;
    qputenv("HOME", QFile::encodeName(home->path()));
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name); // below the home
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("none");
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle(),
             widget->isVisible() ? QString() : QStringLiteral(" (hidden)"));
}

// Closes every modal dialog still open, innermost first; returns what was open.
QStringList closeModalDialogs()
{
    QStringList open;
    for (int guard = 0; guard < 20; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        open << describe(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        modal->close();
        modal->hide();
    }
    return open;
}

// One whenModal: polls for its dialog, acts once, and waits for that dialog to close.
class ModalWatch : public QObject
{
public:
    ModalWatch(const char *dialogType, std::function<bool(QWidget *)> isDialog,
               std::function<void(QWidget *)> act, int deadlineMs)
        : m_dialogType(QString::fromLatin1(dialogType)), m_isDialog(std::move(isDialog)),
          m_act(std::move(act)), m_deadlineMs(deadlineMs)
    {
        live().insert(this);
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &ModalWatch::look);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { giveUp(QStringLiteral("at its %1 ms deadline").arg(m_deadlineMs)); });
        m_poll.start();
        m_deadline.start(m_deadlineMs);
    }
    ~ModalWatch() override { live().erase(this); }

    // The watches of the running test that have not finished.
    static std::set<ModalWatch *> &live()
    {
        static std::set<ModalWatch *> watches;
        return watches;
    }

    void giveUp(const QString &when)
    {
        if (m_done)
            return;
        QString seen;
        if (!m_acted)
            seen = QStringLiteral("no %1 opened; the active modal widget was %2")
                       .arg(m_dialogType, describe(QApplication::activeModalWidget()));
        else
            seen = QStringLiteral("the %1 %2 was answered but did not close")
                       .arg(m_dialogType, m_seen);
        const QStringList closed = closeModalDialogs();
        ADD_FAILURE() << "whenModal " << when.toStdString() << ": " << seen.toStdString()
                      << "; closed: "
                      << (closed.isEmpty() ? QStringLiteral("nothing")
                                           : closed.join(QStringLiteral(", ")))
                             .toStdString();
        finish();
    }

private:
    void look()
    {
        if (m_done)
            return;
        if (!m_acted) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !m_isDialog(modal))
                return;
            m_acted = true;
            m_dialog = modal;
            m_seen = describe(modal);
            m_act(modal); // may run a nested event loop; the deadline still fires in it
        }
        if (!m_done && (!m_dialog || !m_dialog->isVisible()))
            finish();
    }

    void finish()
    {
        m_done = true;
        m_poll.stop();
        m_deadline.stop();
        live().erase(this);
        deleteLater();
    }

    QString m_dialogType;
    std::function<bool(QWidget *)> m_isDialog;
    std::function<void(QWidget *)> m_act;
    int m_deadlineMs;
    QTimer m_poll;
    QTimer m_deadline;
    QPointer<QWidget> m_dialog;
    QString m_seen;
    bool m_acted = false;
    bool m_done = false;
};

// Made before the first test and gone after the last, before static objects are destroyed.
class QtAppEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testApp(); }
    void TearDown() override
    {
        app.reset();
        home.reset();
    }
};

// A test that ends with a watch still waiting fails here instead of leaving it to a later test.
class ModalWatchListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        const std::set<ModalWatch *> waiting = ModalWatch::live();
        for (ModalWatch *watch : waiting)
            watch->giveUp(QStringLiteral("when the test ended"));
    }
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

struct ListenerInstaller {
    ListenerInstaller()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchListener);
    }
} listenerInstaller;

} // namespace

QApplication &testApp()
{
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        useOwnDesktop();
        app = std::make_unique<QApplication>(argc, argv);
    }
    return *app;
}

void watchModal(const char *dialogType, std::function<bool(QWidget *)> isDialog,
                std::function<void(QWidget *)> act, int deadlineMs)
{
    new ModalWatch(dialogType, std::move(isDialog), std::move(act), deadlineMs);
}

} // namespace pigmara
