#pragma once

#include "profile/inidocument.h"

#include <QString>

// Profile files on disk. Each call touches the file once: a read reads it once, a write reads it
// once and replaces it once, atomically (all or nothing).
namespace IniFile {

// Throws ProfileError naming the file and the reason when it cannot be read (missing included;
// see ProfileError::isMissingFile).
IniDocument read(const QString &path);

// Reads path (a missing file counts as empty and is created), writes entries into section and
// replaces the file atomically. Throws ProfileError naming the file and the reason; the file is
// then exactly as it was.
void writeEntries(const QString &path, const QString &section, const QList<IniEntry> &entries);

} // namespace IniFile
