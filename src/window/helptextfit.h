#pragma once

class QLabel;

namespace pigmara
{

// Shows a label's text whole: sets the label's font to the largest size, up to its font's own
// and in steps of half a point (down to the first step above 5 points), at which every line
// (split at CR LF) fits the label's width and all of them its height, two pixels inside its
// contents. Faces differ in width and line spacing, so this is measured, never stored.
void fitTextToLabel(QLabel *label);

} // namespace pigmara
