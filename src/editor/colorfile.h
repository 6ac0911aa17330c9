#pragma once

#include "editor/colorsection.h"
#include "model/colortable.h"

#include <QString>
#include <QStringList>

namespace pigmara
{

// The outside editor's colour files (*.col): section SakuraColor, one key C[code] per item.
namespace ColorFile
{

inline const QString Section = QStringLiteral("SakuraColor");

struct Opened {
    ColorTable table;
    // The items the editor reads other than they are written, in item order.
    QList<ColorSection::ReadOtherwise> readOtherwise;
    // Whether the editor's import refuses the file for its first line: its 2.x line takes a
    // file only when that line, decoded as it decodes it (UTF-8 after a byte-order mark, else
    // code page 932), is ";" or "//" followed by exactly " テキストエディタ色設定 Ver3".
    bool importRefusesHeader = false;
};

// Reads the file once, as the editor reads it (ColorSection::read). The items it lacks are
// absent and hold the editor's defaults. Throws EditorFileError when the file cannot be read;
// when it has no section SakuraColor (NotColorFile, naming a line that only resembles the
// section's when there is one); or when the section holds none of the 57 keys (ItemsDamaged,
// listing the items of the first list as lacking).
Opened open(const QString &path);
ColorTable load(const QString &path); // open(path).table

// Writes the edited present items (ColorEntries::edited) into the file at path in one batch;
// every other line keeps its bytes, an unedited item's included, so a file that lacked items
// stays without them. Meant for the colours' own file. A file that has vanished is made again
// the way the editor writes colour files, holding the whole scheme (ColorEntries::whole).
// Throws EditorFileError naming the file and the reason; the file is then as it was.
void overwrite(const QString &path, const ColorTable &table);

// Writes the whole scheme (ColorEntries::whole: every colour key the colours hold, in the
// source's order) into the file the user named; only its colour lines change when it exists.
// A new file is made in the form both editor lines import: code page 932, the header
// "// テキストエディタ色設定 Ver3", [SakuraColor], CR LF. Throws EditorFileError naming the file
// and the reason; the file is then as it was.
void saveAs(const QString &path, const ColorTable &table);

} // namespace ColorFile

} // namespace pigmara
