#pragma once

#include "model/colorrec.h"

// What the editor gives an item that nothing else sets: its built-in default colours (the
// item catalogue's defaults). The panel starts from these for an item that the colours lack.
namespace EditorDefaults
{

// Throws RangeError outside 1 to 57.
ColorRec color(int n);

} // namespace EditorDefaults
