#include "editor/colorentries.h"

#include <array>

namespace pigmara
{

namespace ColorEntries
{

QList<IniEntry> edited(const ColorTable &table)
{
    QList<IniEntry> entries;
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        if (table.isPresent(n) && table.isEdited(n))
            entries.append({ColorItems::key(n), table.valueText(n)});
    return entries;
}

QList<IniEntry> items(const ColorTable &table)
{
    QList<IniEntry> entries;
    entries.reserve(ColorItems::AllCount);
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        if (table.isPresent(n))
            entries.append({ColorItems::key(n), table.valueText(n)});
    return entries;
}

QList<IniEntry> whole(const ColorTable &table)
{
    QList<IniEntry> entries;
    std::array<bool, ColorItems::AllCount> placed{};
    for (const ColorTable::SourceKey &key : table.sourceKeys()) {
        if (key.item == 0) {
            entries.append({key.key, key.value});
        } else if (table.isPresent(key.item) && !placed[std::size_t(key.item - 1)]) {
            placed[std::size_t(key.item - 1)] = true;
            entries.append({ColorItems::key(key.item), table.valueText(key.item)});
        }
    }
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        if (table.isPresent(n) && !placed[std::size_t(n - 1)])
            entries.append({ColorItems::key(n), table.valueText(n)});
    return entries;
}

} // namespace ColorEntries

} // namespace pigmara
