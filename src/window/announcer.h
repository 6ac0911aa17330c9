#pragma once

#include <QString>
#include <QWidget>

namespace pigmara
{

// Where the window says what a command did, for a screen reader: a notification that shows
// with each announcement as its name. Orca does not speak a changed name of an object that is
// there already, but it speaks a notification when it appears. It draws nothing, so the window
// looks as it did.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Says text once, as an alert; the last one stays its name until the next.
    void say(const QString &text);
    QString lastSaid() const { return accessibleName(); }
};

} // namespace pigmara
