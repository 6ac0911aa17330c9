#include "model/colortable.h"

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
