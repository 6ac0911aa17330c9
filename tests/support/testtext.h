#pragma once

#include "model/colorrec.h"

#include <QString>

namespace pigmara
{

// Text in the tests is written as UTF-8 literals.
inline QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// An item's record, fields in their declared order: Disp, Hutoji, Kasen, FontColor, BackColor.
inline ColorRec rec(const char *disp, const char *hutoji, const char *kasen, const char *font,
                    const char *back)
{
    return ColorRec{s(disp), s(hutoji), s(kasen), s(font), s(back)};
}

} // namespace pigmara
