#pragma once

class QAbstractButton;
class QAction;

namespace pigmara
{

// Makes button a view of action: its click triggers the action, and it is enabled exactly while
// the action is. The button keeps its own caption (the window's buttons are captioned as they
// always were, the menu's entries have their access keys and "...").
void showAsButton(QAction *action, QAbstractButton *button);

} // namespace pigmara
