#include "window/announcer.h"

#include "window/windowaccessible.h"

#include <QAccessible>

namespace pigmara
{

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lblAnnouncement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // a size of its own, or a screen reader takes it for hidden
    hide();
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    hide(); // the same words again are a new announcement too
    setAccessibleName(text);
    show();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    announce(&shown);
    QAccessibleEvent alert(this, QAccessible::Alert);
    announce(&alert);
}

} // namespace pigmara
