#pragma once

#include <QFont>

// The face the window is drawn in: base with the first of the Japanese UI families the system
// has, named alone, at the size the layout was made for (9 points).
QFont windowFace(QFont base);
