#pragma once

#include "model/colortable.h"

#include <QString>

// The outside editor's colour files (*.col): section SakuraColor, one key C[code] per item.
namespace ColorFile
{

inline const QString Section = QStringLiteral("SakuraColor");

// Reads the file once and checks all 35 items before anything is returned. Throws
// EditorFileError when the file cannot be read or any item is damaged (key missing or empty,
// fewer than five pieces, a colour that is not up to six hexadecimal digits, a flag that is
// not 0 or 1); the message lists the damaged items. The records keep the file's texts.
ColorTable load(const QString &path);

// Writes the 35 item keys into the file at path in one batch; every other line keeps its bytes. A
// file that has vanished is made again the way the editor writes colour files. Throws
// EditorFileError naming the file and the reason; the file is then as it was.
void overwrite(const QString &path, const ColorTable &table);

} // namespace ColorFile
