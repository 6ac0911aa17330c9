#include "editor/colorentries.h"

#include "model/colortext.h"

namespace ColorEntries
{

QList<IniEntry> fromTable(const ColorTable &table)
{
    QList<IniEntry> entries;
    entries.reserve(ColorItems::Count);
    for (int n = 1; n <= ColorItems::Count; ++n)
        if (table.isPresent(n))
            entries.append({ColorItems::key(n), ColorText::joinValue(table(n))});
    return entries;
}

} // namespace ColorEntries
