#pragma once

#include <QColor>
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

} // namespace pigmara
