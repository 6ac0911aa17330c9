#pragma once

#include <functional>

class QWidget;

namespace pigmara
{

// Runs act once, from the event loop, after window is first on the screen. By then the window
// manager has put it where it stands, so a message box over it opens centred on it; one shown
// before lands wherever the window manager puts a window without a place, a corner.
void runOnceShown(QWidget *window, std::function<void()> act);

} // namespace pigmara
