/*
 * Passes each call on to IniFile with whatever path strIniFile holds at that moment, so the path
 * has to be set before a call that is meant for another file.
 */
#include "profile/basINI.h"

#include "profile/inifile.h"

namespace pigmara
{

namespace basINI
{

QString ReadIni(const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile::readValue(strIniFile, section, key, defaultValue);
}

void WriteIni(const QString &section, const QString &key, const QString &value)
{
    IniFile::writeEntries(strIniFile, section, {{key, value}});
}

void WriteIniBatch(const QString &section, const QList<IniEntry> &entries,
                   const IniFile::WhenMissing &missing)
{
    IniFile::writeEntries(strIniFile, section, entries, missing);
}

} // namespace basINI

} // namespace pigmara
