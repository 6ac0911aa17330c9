#pragma once

#include <QObject>

class QWidget;

// Ends the program right after the first frame of a top-level widget has been painted: on the
// widget's first paint event it queues a call that runs once the whole frame (the children
// included) is done, prints the monotonic clock in nanoseconds on stdout and quits.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_seen = false;
};
