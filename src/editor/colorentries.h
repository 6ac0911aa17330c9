#pragma once

#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QList>

// The item keys with their value strings, item 1 first: what both files hold per item. Only the
// items present in the table: an item its file lacks stays out of every file it is written to.
namespace ColorEntries
{

QList<IniEntry> fromTable(const ColorTable &table);

} // namespace ColorEntries
