#pragma once

#include "model/colortable.h"

namespace pigmara
{

// How the editor shows an item of the colours, as opposed to what its file says.
namespace EditorView
{

// Item n as the editor draws it, in the editor's form: what it forces applied (display on,
// bold and underline off, as ColorItems::ignored says), and a colour it does not use replaced by
// the text item's (TXT's) colour of that role, which is what shows there. TXT itself is never
// bold. Throws RangeError outside 1 to 57.
ColorRec shown(const ColorTable &table, int n);

} // namespace EditorView

} // namespace pigmara
