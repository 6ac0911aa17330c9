#pragma once

#include "model/colortable.h"

#include <QString>

// The outside editor's colour files (*.col): section SakuraColor, one key C[code] per item.
namespace ColorFile
{

inline const QString Section = QStringLiteral("SakuraColor");

// Reads the file once and checks every item it has before anything is returned (see
// ColorSection::read). The items it lacks are absent and hold the editor's defaults. Throws
// EditorFileError when the file cannot be read, when an item it has is damaged (the message
// lists the damaged items), or when it has none of the 35 items.
ColorTable load(const QString &path);

// Writes the keys of the present items into the file at path in one batch; every other line
// keeps its bytes, so a file that lacked items stays without them. A file that has vanished is
// made again the way the editor writes colour files. Throws EditorFileError naming the file and
// the reason; the file is then as it was.
void overwrite(const QString &path, const ColorTable &table);

// Writes the keys of the present items into the file the user named, as overwrite does when it
// exists (only those lines change). A new file is made in the form both editor lines import: code
// page 932, the header "// テキストエディタ色設定 Ver3", [SakuraColor], CR LF. Throws
// EditorFileError naming the file and the reason; the file is then as it was.
void saveAs(const QString &path, const ColorTable &table);

} // namespace ColorFile
