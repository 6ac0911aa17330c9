/*
 * Hands ColorSection::written to IniFile::rewrite as the edit, so the new text is built from the
 * document that rewrite supplies.
 */
#include "editor/sectionwrite.h"

#include "editor/colorsection.h"

namespace pigmara
{

namespace SectionWrite
{

void write(const QString &path, const QList<IniSectionEntries> &sections,
           const IniFile::WhenMissing &missing)
{
    IniFile::rewrite(
        path,
        [&](const IniDocument &document) { return ColorSection::written(document, sections); },
        missing);
}

} // namespace SectionWrite

} // namespace pigmara
