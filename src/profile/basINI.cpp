#include "profile/basINI.h"

#include "profile/inifile.h"
#include "profile/profileerror.h"

namespace basINI
{

QString ReadIni(const QString &section, const QString &key, const QString &defaultValue)
{
    IniDocument document; // a missing or unreadable file reads as empty: the default comes back
    try {
        document = IniFile::read(strIniFile);
    } catch (const ProfileError &e) {
        if (e.kind() != ProfileError::Kind::MissingFile &&
            e.kind() != ProfileError::Kind::ReadFailed)
            throw;
    }
    return document.read(section, key, defaultValue);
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
