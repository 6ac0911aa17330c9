#pragma once

#include "model/colorrec.h"

// What the editor gives an item that nothing else sets: its built-in default colours (the same
// in its 1.x and 2.x lines for these 35 items). The panel starts from these for an item that a
// colour file lacks.
namespace EditorDefaults
{

// Throws RangeError outside 1 to 35.
ColorRec color(int n);

} // namespace EditorDefaults
