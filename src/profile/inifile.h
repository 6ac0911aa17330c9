#pragma once

#include "profile/atomicreplace.h"
#include "profile/inidocument.h"

#include <QString>

// Profile files on disk. Each call touches the file once: a read reads it once, a write reads it
// once and replaces it once, atomically (all or nothing).
namespace IniFile
{

// Nothing the outside editor writes comes near this (its sakura.ini is about 100 KB): a larger
// file is refused, before it is read, so that a wrong choice never fills the memory.
constexpr qint64 MaxFileSize = qint64(64) << 20;

// Throws ProfileError naming the file and the reason when it cannot be read (a missing file
// included, as ProfileError::Kind::MissingFile).
IniDocument read(const QString &path);

// The value of key in section of the file at path, as IniDocument::read gives it, or
// defaultValue (trimmed at its end, as the platform's service does) when the file is missing or
// cannot be read: the profile service's read, which never fails for want of a file.
QString readValue(const QString &path, const QString &section, const QString &key,
                  const QString &defaultValue);

// What a write does when the file is not there: make it, starting with the given bytes (by
// default an empty file), or refuse with ProfileError::Kind::MissingFile. Decided on the write's
// own read, so a file that vanishes just before it is treated the same way.
struct WhenMissing {
    bool create = true;
    QByteArray start;
    static WhenMissing refuse() { return {false, {}}; }
    static WhenMissing createStartingWith(const QByteArray &start) { return {true, start}; }
};

// Reads path, writes entries into section and replaces the file atomically. Throws ProfileError
// naming the file and the reason; the file is then exactly as it was.
void writeEntries(const QString &path, const QString &section, const QList<IniEntry> &entries,
                  const WhenMissing &missing = {});

// The entries of one section, for a write into several at once.
struct SectionEntries {
    QString section;
    QList<IniEntry> entries;
};

// Reads path once, writes the entries of every section in their order and replaces the file
// once: all sections or none. Throws ProfileError as writeEntries does (a refused name or value
// in any section writes nothing); the file is then exactly as it was.
void writeSections(const QString &path, const QList<SectionEntries> &sections,
                   const WhenMissing &missing = {});

// Makes steps of every write's atomic replace fail as the system would (see ReplaceStep); an
// empty hook: no failures.
using ::ReplaceFault;
using ::ReplaceStep;
void setReplaceFault(ReplaceFault fault);

} // namespace IniFile
