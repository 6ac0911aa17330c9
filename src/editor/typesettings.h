#pragma once

#include "model/colortable.h"

#include <QString>
#include <QStringList>

// The file types of the editor's settings file sakura.ini: sections Types(0) … Types(19).
namespace TypeSettings
{

constexpr int Count = 20;

bool isTypeNumber(int t);
QString section(int t); // "Types(" + t + ")"

// The szTypeName of each of the 20 types, "" where the file has none; one read of the file.
// Throws EditorFileError with the reason when the file cannot be read.
QStringList typeNames(const QString &path);

// Writes the 35 item keys into section Types(t) in one batch through basINI (strIniFile :=
// path); every other key and line keeps its bytes. Refuses (EditorFileError, nothing created)
// when the file does not exist, since a sakura.ini holding only colours would cost the editor
// all its other settings. Throws EditorFileError naming the file and the reason when the write
// fails; the file is then as it was. A type number outside 0 to 19 is a RangeError.
void writeType(const QString &path, int t, const ColorTable &table);

} // namespace TypeSettings
