#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class QCoreApplication;
class QWidget;

namespace pigmara
{

// Ends the program right after the first frame of a top-level widget has been painted: on the
// widget's first paint event it queues a call that runs once the whole frame (the children
// included) is done, prints the monotonic clock in nanoseconds on stdout and quits.
class FirstPaintProbe : public QObject
{
public:
    // With atFrame, the frame as the screen holds it is handed over before the program quits;
    // what it returns is the program's exit code.
    using FrameCheck = std::function<int(const QImage &frame)>;
    explicit FirstPaintProbe(QWidget *window, FrameCheck atFrame = {});
    // The same for the first top-level widget of the application that paints, for a program
    // whose window is made where the probe cannot reach it.
    explicit FirstPaintProbe(QCoreApplication *application, FrameCheck atFrame = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    FrameCheck m_atFrame;
    bool m_seen = false;
};

// The checks a start-up program offers on its command line, for comparing first frames made by
// two builds: "--frame FILE.png" saves the frame, "--compare FILE.png" compares it with a saved
// one pixel by pixel and fails when they differ. Without either, nothing is checked.
FirstPaintProbe::FrameCheck frameCheckFromArguments(const QStringList &arguments);

} // namespace pigmara
