#pragma once

#include "editor/colorsection.h"
#include "editor/editorprofile.h"
#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QString>
#include <QStringList>

namespace pigmara
{

// The file types of the editor's settings file sakura.ini: sections Types(0), Types(1), …
namespace TypeSettings
{

// A file without [Other] nTypesCount comes from 1.x or from 2.x before 2.1.1: today's editor
// reads 30 types from it, whatever sections it holds.
constexpr int MostUncounted = 30;
// The editor takes nTypesCount within 1 to 60.
constexpr int MaxCount = 60;

bool isTypeNumber(int t); // 0 to MaxCount - 1
QString section(int t);   // "Types(" + t + ")"

// How many types the editor reads from this file: [Other] nTypesCount when the file has it
// (its leading whole number, 0 when it has none, kept within 1 to 60, as the editor's 2.x line
// up to 2.4.2 takes it); 30 without it. Keys and sections as the editor reads them
// (EditorProfile).
int typeCount(const IniDocument &document);
int typeCount(const EditorProfile &profile);
// The name the editor shows for type t: its szTypeName, or the editor's own name for a type
// the file names none or names longer than the editor holds, 63 UTF-16 units
// (EditorDefaults::typeName).
QString typeName(const EditorProfile &profile, int t);

// The name of each type the editor reads (typeCount of them), type n at position n; one read of
// the file. Throws EditorFileError with the reason when the file cannot be read.
QStringList typeNames(const QString &path);
QStringList typeNames(const IniDocument &document);

// The colour keys of section Types(t), read as the editor reads them (ColorSection::read), in
// one read of the file. Items the type lacks are absent. Throws EditorFileError naming the type
// and the file when the file cannot be read or the type has none of the items; a type number
// outside 0 to 59 is a RangeError.
ColorSection::Read openColors(const QString &path, int t);
ColorTable readColors(const QString &path, int t); // openColors(path, t).table

// The keys of the present items (ColorEntries::items) for section Types(t), and for each of
// the types 0 to count - 1: what the writes into types write. A type number outside 0 to 59, or
// a count outside 1 to 60, is a RangeError.
QList<IniSectionEntries> typeSections(int t, const ColorTable &table);
QList<IniSectionEntries> allTypesSections(int count, const ColorTable &table);

// Writes the keys of the present items (ColorEntries::items: each unedited one with its exact
// source text) into section Types(t) of the file at path in one batch;
// every other key and line keeps its bytes (so the type keeps its own colours of the items the
// table lacks, as when the editor imports such a colour file). Refuses (EditorFileError, nothing
// created) when the file does not exist, since a sakura.ini holding only colours would cost the
// editor all its other settings. Throws EditorFileError naming the file and the reason when the
// write fails; the file is then as it was. A type number outside 0 to 59 is a RangeError.
void writeType(const QString &path, int t, const ColorTable &table);

// Writes the item keys, as writeType does, into each of the types 0 to count - 1 in one read and
// one replace of the file: all of them or none. A count outside 1 to 60 is a RangeError.
void writeAllTypes(const QString &path, int count, const ColorTable &table);

} // namespace TypeSettings

} // namespace pigmara
