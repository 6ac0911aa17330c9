#pragma once

#include "profile/textencoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <utility>

namespace pigmara
{

class IniIndex;

using IniEntry = std::pair<QString, QString>; // key, value

// The entries of one section, for a write into several at once.
struct IniSectionEntries {
    QString section;
    QList<IniEntry> entries;
};

// An INI-style file held as its bytes. Reads follow the platform's profile-string rules;
// writes edit the bytes in place, so every line a write does not change keeps its exact bytes.
class IniDocument
{
public:
    IniDocument(); // an empty file, code page 932
    static IniDocument fromBytes(const QByteArray &bytes);

    TextEncoding encoding() const;
    const QByteArray &bytes() const;

    // The value of key in section (first section and first key of that name win, ASCII case
    // ignored, trimmed, one pair of outer quotes removed, cut to 1024 bytes of the file's own
    // encoding without splitting a character), or defaultValue when either is missing.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;

    // Whether the file has a section of that name (found as read finds it), keys or not.
    bool hasSection(const QString &section) const;

    // The keys of the section's key lines in file order, trimmed, each name once (where read
    // finds it); empty when the section is missing.
    QStringList keys(const QString &section) const;
    // The same keys, each with the value of its line as a read gives it, in one pass over the
    // section; only those that start with keyStart (ASCII, case ignored) when it is given.
    QList<IniEntry> entries(const QString &section, QStringView keyStart = {}) const;
    // Calls visit(key, value) for each of those entries in turn, the key's text valid only
    // during the call: the keys are not copied.
    void
    visitEntries(const QString &section, QStringView keyStart,
                 const std::function<void(QStringView key, const QString &value)> &visit) const;

    // Sets every key=value of entries in section, in one pass over the file: an existing key's
    // value is replaced in place, a new key goes after the last key line of its section, a new
    // section is appended at the end. Throws ProfileError, leaving the document unchanged, when a
    // name or value holds CR or LF or a character the file's encoding cannot hold, or when a name
    // could not be read back as written (a section name with ']', a key with '=', starting with
    // ';' or '[', empty, or with tabs at its ends).
    void write(const QString &section, const QList<IniEntry> &entries);
    // The entries of every section written as that many writes one after the other would
    // leave the file, but in one pass over it (a section named twice gets both lists, in
    // order); a refusal in any of them changes nothing.
    void write(const QList<IniSectionEntries> &sections);

private:
    struct SectionKeys;
    const IniIndex &index() const;
    // Calls visit(key bytes, value()) for each key keys() lists that starts with keyStart;
    // value() decodes its value.
    template <typename Visit>
    void forEachKey(const QString &section, QStringView keyStart, Visit visit) const;

    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Cp932;
    // Both built on first use and dropped by a write: where the sections are, and the keys of
    // the section last read, once it is read again (as a colour file's 35 items are).
    mutable std::shared_ptr<const IniIndex> m_index;
    mutable std::shared_ptr<const SectionKeys> m_keys;
};

} // namespace pigmara
