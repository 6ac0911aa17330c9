#pragma once

#include <QString>

namespace pigmara
{

// The settings of one colour item, as texts: the flags "0"/"1" and the colour texts BBGGRR.
// Until the record is next stored from the editor panel it holds what the colour file had.
struct ColorRec {
    QString Disp;      // colouring on/off
    QString Hutoji;    // bold
    QString Kasen;     // underline
    QString FontColor; // text colour
    QString BackColor; // background colour

    friend bool operator==(const ColorRec &, const ColorRec &) = default;
};

} // namespace pigmara
