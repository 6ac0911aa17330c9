#pragma once

#include "model/colorrec.h"
#include "model/colortable.h"

#include <QColor>
#include <QHash>
#include <QString>

namespace pigmara
{

// How the editor shows one colour item once it has read it: what it forces on or off, and the
// colours it does not use, already applied.
struct PreviewStyle {
    bool shown = true; // its display flag, or always where the editor forces it on
    bool bold = false;
    bool underline = false;
    QColor text; // invalid where the editor never uses the item's text colour
    QColor back; // invalid where it never uses the background: what lies under shows
};

// The styles of the items a preview draws, by item code ("TXT", "CMT" …). An item missing from
// it is not shown at all: the parts of the sample that only it colours are drawn as plain text.
using PreviewStyles = QHash<QString, PreviewStyle>;

namespace PreviewStyling
{

// The style of the item with code from its record, read as the editor reads it: a flag is on
// when it starts with a whole number other than 0, a colour text gives the hexadecimal digits it
// starts with (a text that has none is black).
PreviewStyle style(const QString &code, const ColorRec &rec);

// The styles of the items of table in the colours it holds: the first list's items, and the
// later items it holds.
PreviewStyles styles(const ColorTable &table);

} // namespace PreviewStyling

} // namespace pigmara
