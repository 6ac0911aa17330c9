#pragma once

#include "profile/inidocument.h"

#include <QString>

#include <functional>

namespace pigmara
{

// Profile files on disk. Each call touches the file once: a read reads it once, a write reads it
// once and replaces it once, atomically (all or nothing).
namespace IniFile
{

// Throws ProfileError naming the file and the reason when it cannot be read (a missing file
// included, as ProfileError::Kind::MissingFile). A file that a write in place left half-written
// is put back first and read so (see PutBackNotice); so is one before any write into it.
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
    // The start, made only when the file is not there (it may throw ProfileError, which the
    // write then gives); none: an empty file.
    std::function<QByteArray()> start;
    static WhenMissing refuse() { return {false, {}}; }
    static WhenMissing createStartingWith(const QByteArray &start)
    {
        return {true, [start] { return start; }};
    }
    static WhenMissing createMaking(std::function<QByteArray()> make)
    {
        return {true, std::move(make)};
    }
};

// Reads path, writes entries into section and replaces the file atomically. Throws ProfileError
// naming the file and the reason; the file is then exactly as it was.
void writeEntries(const QString &path, const QString &section, const QList<IniEntry> &entries,
                  const WhenMissing &missing = {});

using SectionEntries = IniSectionEntries;

// Reads path once, writes the entries of every section in their order and replaces the file
// once: all sections or none. Throws ProfileError as writeEntries does (a refused name or value
// in any section writes nothing); the file is then exactly as it was.
void writeSections(const QString &path, const QList<SectionEntries> &sections,
                   const WhenMissing &missing = {});

// Reads path once, makes its new bytes from what it holds (or from missing's start) and
// replaces it once, as writeSections does with the bytes its write makes: for a writer with
// rules of its own. A ProfileError that makeBytes throws fails the write of path.
using DocumentEdit = std::function<QByteArray(const IniDocument &)>;
void rewrite(const QString &path, const DocumentEdit &makeBytes, const WhenMissing &missing = {});

} // namespace IniFile

} // namespace pigmara
