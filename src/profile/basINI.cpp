#include "profile/basINI.h"

#include "profile/inifile.h"
#include "profile/profileerror.h"

namespace basINI
{

namespace
{

// The profile service hands back the default without its trailing spaces (0x20 only).
QString trimmedDefault(const QString &defaultValue)
{
    qsizetype end = defaultValue.size();
    while (end > 0 && defaultValue.at(end - 1) == u' ')
        --end;
    return defaultValue.left(end);
}

} // namespace

QString ReadIni(const QString &section, const QString &key, const QString &defaultValue)
{
    IniDocument document;
    try {
        document = IniFile::read(strIniFile);
    } catch (const ProfileError &e) {
        // A missing or unreadable file reads as the default, as the callers expect.
        if (e.kind() != ProfileError::Kind::MissingFile &&
            e.kind() != ProfileError::Kind::ReadFailed)
            throw;
        return trimmedDefault(defaultValue);
    }
    return document.read(section, key, defaultValue);
}

void WriteIni(const QString &section, const QString &key, const QString &value)
{
    IniFile::writeEntries(strIniFile, section, {{key, value}});
}

void WriteIniBatch(const QString &section, const QList<IniEntry> &entries)
{
    IniFile::writeEntries(strIniFile, section, entries);
}

} // namespace basINI
