#pragma once

#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QList>

namespace pigmara
{

// The colour keys with their value strings, as a write puts them into a file. Only present
// items: an item the colours lack stays out of every file they are written to. Each item's
// value is ColorTable::valueText: its exact source text while it is not edited.
namespace ColorEntries
{

// The present items that are edited (ColorTable::isEdited), item 1 first: what a write into
// the colours' own file changes.
QList<IniEntry> edited(const ColorTable &table);
// Every present item, item 1 first: what a write into a type of sakura.ini puts there.
QList<IniEntry> items(const ColorTable &table);
// Every colour key the colours hold in the source's order (the keys of codes no item has
// among them, as read), then the present items the source lacked, item 1 first: the whole
// scheme, for a copy.
QList<IniEntry> whole(const ColorTable &table);

} // namespace ColorEntries

} // namespace pigmara
