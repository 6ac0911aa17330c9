#pragma once

#include "model/coloritems.h"
#include "model/colorrec.h"

#include <QtGlobal>

#include <array>

// The records of all 35 items, indexed by item number 1 to 35. Any other number is a
// RangeError and never reaches another record.
class ColorTable
{
public:
    ColorRec &operator()(int n);
    const ColorRec &operator()(int n) const;

private:
    std::array<ColorRec, ColorItems::Count> m_records;
};

// The number of the selected item: 0 until a colour file has been loaded.
using ItemNumber = qint16;
