#include "model/colortable.h"

#include <algorithm>

ColorRec &ColorTable::operator()(int n)
{
    ColorItems::requireItemNumber(n);
    return m_records[n - 1];
}

const ColorRec &ColorTable::operator()(int n) const
{
    ColorItems::requireItemNumber(n);
    return m_records[n - 1];
}

bool ColorTable::isPresent(int n) const
{
    ColorItems::requireItemNumber(n);
    return m_present[n - 1];
}

void ColorTable::setPresent(int n, bool present)
{
    ColorItems::requireItemNumber(n);
    m_present[n - 1] = present;
}

int ColorTable::absentCount() const
{
    return int(std::count(m_present.begin(), m_present.end(), false));
}
