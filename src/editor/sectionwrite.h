#pragma once

#include "profile/inidocument.h"
#include "profile/inifile.h"

#include <QList>
#include <QString>

namespace pigmara
{

// Writes into a file's sections as the editor reads them back (ColorSection::written), in one
// read and one atomic replace of the file (IniFile::rewrite): all sections or none.
namespace SectionWrite
{

// Throws ProfileError naming the file and the reason (a file that is not there and may not be
// made included); the file is then exactly as it was.
void write(const QString &path, const QList<IniSectionEntries> &sections,
           const IniFile::WhenMissing &missing);

} // namespace SectionWrite

} // namespace pigmara
