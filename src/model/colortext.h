#pragma once

#include "model/colorrec.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace pigmara
{

// The text forms of an item's settings.
//
// Item value string: Disp,Hutoji,FontColor,BackColor,Kasen — underline last, unlike the record.
// Colour text: six hexadecimal digits BBGGRR; colour value: 0x00BBGGRR, red in the lowest byte.
namespace ColorText
{

QString joinValue(const ColorRec &rec);

// Cuts at every comma; pieces after the fifth are ignored. Fewer than five pieces (an empty
// value has none) cannot fill a record: nullopt.
std::optional<ColorRec> splitValue(const QString &value);

// The colour value of a colour text: "" is 0 (black). Throws TypeError on a character that is not
// a hexadecimal digit, or on more than six digits.
quint32 colorValue(const QString &text);

// The parts handed to the colour dialog. Never fails: each part reads hexadecimal digits as far
// as they go and is 0 when there are none ("ff" gives blue 255, green 0, red 255).
struct DialogParts {
    int blue = 0;
    int green = 0;
    int red = 0;
    friend bool operator==(const DialogParts &, const DialogParts &) = default;
};
DialogParts dialogParts(const QString &text);
quint32 combine(const DialogParts &parts); // red + 256 × green + 65536 × blue

// The colour text of a value from the colour dialog: lower case, the last six hex digits.
QString colorText(quint32 value);

// The value of one hexadecimal digit, either case; -1 for any other character.
inline int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace ColorText

} // namespace pigmara
