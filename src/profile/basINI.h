#pragma once

#include "profile/inidocument.h"
#include "profile/inifile.h"

#include <QList>
#include <QString>

namespace pigmara
{

// The profile access in its classic form: one key of one section of the file named by
// strIniFile, which a caller sets right before it reads or writes. A thin layer over IniFile,
// whose calls take the path as an argument; the program's own code calls those.
namespace basINI
{

inline QString strIniFile;

// The value, or defaultValue when the file, the section or the key is missing or unreadable.
QString ReadIni(const QString &section, const QString &key, const QString &defaultValue);

// Throws ProfileError (a std::exception whose what() names the file) when the write fails;
// the file is then unchanged.
void WriteIni(const QString &section, const QString &key, const QString &value);

// Many keys of one section in one read and one replace; all or nothing. A missing file is made
// unless missing says otherwise.
void WriteIniBatch(const QString &section, const QList<IniEntry> &entries,
                   const IniFile::WhenMissing &missing = {});

} // namespace basINI

} // namespace pigmara
