/*
 * Passes on the item catalogue's default record, with no check of its own.
 */
#include "editor/editordefaults.h"

#include "model/coloritems.h"

namespace EditorDefaults
{

ColorRec color(int n)
{
    return ColorItems::defaultRecord(n);
}

} // namespace EditorDefaults
