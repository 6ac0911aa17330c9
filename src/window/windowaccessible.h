#pragma once

class QAbstractButton;
class QAccessibleEvent;

namespace pigmara
{

// What assistive tools see of the windows beyond what each control tells of itself: the main
// window and the preview frames named as their titles, the item labels gathered in their lists.
// Installed once, before a window is made.
void installWindowAccessibility();

// Tells assistive tools of event, and the listener of this process when there is one (Qt sends
// nothing while no screen reader listens, so the tests listen here).
void announce(QAccessibleEvent *event);
using AnnouncementListener = void (*)(QAccessibleEvent *event);
void setAnnouncementListener(AnnouncementListener listener);

// Names button after its caption without its access key, which Qt would leave as "(O)".
void nameFromCaption(QAbstractButton *button);

} // namespace pigmara
