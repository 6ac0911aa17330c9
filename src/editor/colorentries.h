#pragma once

#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QList>

// The 35 item keys with their value strings, item 1 first: what both files hold per item.
namespace ColorEntries
{

QList<IniEntry> fromTable(const ColorTable &table);

} // namespace ColorEntries
