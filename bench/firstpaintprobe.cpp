/*
 * An event filter waits for the first paint event, remembers that it came, and posts the rest of
 * the work to the event loop. The posted call prints the time, hands a grab of the screen to the
 * check if one was given, and ends the loop with the check's result as exit code.
 * frameCheckFromArguments builds that check from the command line, so the filter itself knows
 * nothing of files. The probe has to be installed before the window first paints.
 */
#include "firstpaintprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace pigmara
{

FirstPaintProbe::FirstPaintProbe(QWidget *window, FrameCheck atFrame)
    : QObject(window), m_window(window), m_atFrame(std::move(atFrame))
{
    window->installEventFilter(this);
}

FirstPaintProbe::FirstPaintProbe(QCoreApplication *application, FrameCheck atFrame)
    : QObject(application), m_window(nullptr), m_atFrame(std::move(atFrame))
{
    // Here the filter sees the events of other objects too, hence the widget test before the cast
    // in eventFilter.
    application->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()) {
        m_seen = true;
        // A window paints itself before its children: the first paint is the window's.
        if (!m_window)
            m_window = static_cast<QWidget *>(watched)->window();
        // Queued, because the filter runs before the widget handles its paint event: a direct call
        // would read the clock with nothing drawn. The probe must still exist when the call runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                int code = 0;
                if (m_atFrame) {
                    // What the platform shows, not a fresh rendering of the widgets.
                    const QPixmap shown = m_window->screen()->grabWindow(m_window->winId());
                    // differingPixels reads each pixel as one 32-bit value, so both images are
                    // brought to this format.
                    code = m_atFrame(shown.toImage().convertToFormat(QImage::Format_RGB32));
                }
                QCoreApplication::exit(code);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

namespace
{

// The number of pixels that differ and the rectangle around them.
int differingPixels(const QImage &a, const QImage &b, QRect &where)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Uniting with the empty rectangle gives the pixel itself; differences at (3,5) and
            // (10,7) end as 8x3 at 3,5.
            if (ra[x] != rb[x]) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    return count;
}

} // namespace

FirstPaintProbe::FrameCheck frameCheckFromArguments(const QStringList &arguments)
{
    // Index 0 is the program's own name and -1 means absent, so both fail the test below. With
    // both options given, --frame wins.
    const qsizetype at = arguments.indexOf(QStringLiteral("--frame"));
    if (at > 0 && at + 1 < arguments.size()) {
        const QString path = arguments.at(at + 1);
        return [path](const QImage &frame) {
            if (frame.isNull() || !frame.save(path, "PNG")) {
                std::fprintf(stderr, "The first frame could not be saved.\n");
                return 1;
            }
            return 0;
        };
    }
    const qsizetype cmp = arguments.indexOf(QStringLiteral("--compare"));
    if (cmp > 0 && cmp + 1 < arguments.size()) {
        const QString path = arguments.at(cmp + 1);
        return [path](const QImage &frame) {
            const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
            QRect where;
            // An unreadable saved file counts as a size mismatch (-1), so two null images can't
            // pass as identical.
            const int differing = saved.isNull() ? -1 : differingPixels(frame, saved, where);
            if (differing == 0) {
                std::fprintf(stderr, "first frame identical (%dx%d)\n", frame.width(),
                             frame.height());
                return 0;
            }
            if (differing < 0)
                std::fprintf(stderr, "first frame %dx%d, saved frame %dx%d\n", frame.width(),
                             frame.height(), saved.width(), saved.height());
            else
                std::fprintf(stderr, "first frame differs in %d pixels, within %dx%d at %d,%d\n",
                             differing, where.width(), where.height(), where.x(), where.y());
            frame.save(path + QStringLiteral(".differs.png"), "PNG"); // to look at
            return 1;
        };
    }
    return {};
}

} // namespace pigmara
