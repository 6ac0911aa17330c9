#pragma once

class QPushButton;

namespace pigmara
{

// Return (and Enter) press button while it has the focus, as Space does: Qt leaves them to a
// dialog's default button, which a plain window has not.
void pressOnReturn(QPushButton *button);

} // namespace pigmara
