/*
 * Turns a colour table into the key and value lines of a write: edited and items filter the
 * present items in item order, while whole follows the source's keys first.
 */
#include "editor/colorentries.h"

#include <array>

namespace pigmara
{

namespace ColorEntries
{

namespace
{

// The present items n for which take(n) holds, item 1 first.
template <typename Take> QList<IniEntry> present(const ColorTable &table, Take take)
{
    QList<IniEntry> entries;
    entries.reserve(ColorItems::AllCount);
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        if (table.isPresent(n) && take(n))
            entries.append({ColorItems::key(n), table.valueText(n)});
    return entries;
}

} // namespace

QList<IniEntry> edited(const ColorTable &table)
{
    return present(table, [&](int n) { return table.isEdited(n); });
}

QList<IniEntry> items(const ColorTable &table)
{
    return present(table, [](int) { return true; });
}

QList<IniEntry> whole(const ColorTable &table)
{
    QList<IniEntry> entries;
    // placed[n - 1] marks item n as written, so a key the source repeats gives one line, at its
    // first place.
    std::array<bool, ColorItems::AllCount> placed{};
    for (const ColorTable::SourceKey &key : table.sourceKeys()) {
        if (key.item == 0) {
            entries.append({key.key, key.value});
        } else if (table.isPresent(key.item) && !placed[std::size_t(key.item - 1)]) {
            placed[std::size_t(key.item - 1)] = true;
            entries.append({ColorItems::key(key.item), table.valueText(key.item)});
        }
    }
    // With items 1, 2 and 3 present, source keys of items 3, 0, 1, 3 come out as 3, 0, 1, and this
    // loop adds 2.
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        if (table.isPresent(n) && !placed[std::size_t(n - 1)])
            entries.append({ColorItems::key(n), table.valueText(n)});
    return entries;
}

} // namespace ColorEntries

} // namespace pigmara
