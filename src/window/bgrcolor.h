#pragma once

#include "model/colortext.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace pigmara
{

// The outside editor's colour values are 0x00BBGGRR, red in the lowest byte.
inline QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

inline quint32 fromQColor(const QColor &color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// The one place where the window turns a colour text of the editor's into a colour and back:
// the widgets take QColor, the records hold the text.

// The colour of a colour text as the editor reads it; throws TypeError for a text that is none.
inline QColor colorOfText(const QString &text)
{
    return toQColor(ColorText::colorValue(text));
}

// The colour text the editor writes for color.
inline QString textOfColor(const QColor &color)
{
    return ColorText::colorText(fromQColor(color));
}

// Where the colour dialog starts for a text: as much of a colour as it holds.
inline QColor dialogStartOf(const QString &text)
{
    return toQColor(ColorText::combine(ColorText::dialogParts(text)));
}

} // namespace pigmara
