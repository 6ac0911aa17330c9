#pragma once

#include "model/coloritems.h"
#include "model/colorrec.h"

#include <QtGlobal>

#include <array>

// The records of all 35 items, indexed by item number 1 to 35. Any other number is a
// RangeError and never reaches another record.
//
// Each record also knows whether it is present: whether the file it came from holds the item.
// The editor's own colour files may hold only some items (it imports such a file as an overlay:
// the items it lacks keep what the type had), so an absent item is written nowhere. Every item
// of a new table is present.
class ColorTable
{
public:
    ColorRec &operator()(int n);
    const ColorRec &operator()(int n) const;

    bool isPresent(int n) const;
    void setPresent(int n, bool present);
    int absentCount() const;

private:
    std::array<ColorRec, ColorItems::Count> m_records;
    std::array<bool, ColorItems::Count> m_present = filled(true);

    static constexpr std::array<bool, ColorItems::Count> filled(bool value)
    {
        std::array<bool, ColorItems::Count> all{};
        all.fill(value);
        return all;
    }
};

// The number of the selected item: 0 until a colour file has been loaded.
using ItemNumber = qint16;
