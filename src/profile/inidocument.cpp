#include "profile/inidocument.h"

#include "platform/profileerror.h"
#include "profile/iniindex.h"
#include "profile/iniunits.h"
#include "profile/textencoding.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

namespace pigmara
{

namespace
{

// The read buffer of the profile service holds 1024 bytes of a value.
constexpr qsizetype maxValueBytes = 1024;

// Names lose leading and trailing spaces (0x20 only) before they are looked for or written.
QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString trimTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// A line break would start a line of its own; a NUL ends the text for most readers of the file.
bool hasLineBreak(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() <= u'\r' && (c == u'\r' || c == u'\n' || c == u'\0');
    });
}

bool hasOuterTabs(const QString &text)
{
    auto isTab = [](QChar c) { return c == u'\t' || c == u'\v'; };
    return !text.isEmpty() && (isTab(text.front()) || isTab(text.back()));
}

using Code = FailureReason::Code;

[[noreturn]] void refuse(const FailureReason &reason)
{
    throw ProfileError(ProfileError::Kind::BadText, reason);
}

[[noreturn]] void refuse(Code code, const QString &name = QString())
{
    refuse(FailureReason::named(code, name));
}

// ASCII text as code units of the file (UTF-16LE when Width is 2).
template <int Width> QByteArray asciiUnits(const char *text)
{
    QByteArray out;
    for (const char *c = text; *c; ++c) {
        out.append(*c);
        if (Width == 2)
            out.append('\0');
    }
    return out;
}

template <int Width> QByteArray lineEndUnits(IniIndex::LineEnd lineEnd)
{
    switch (lineEnd) {
    case IniIndex::LineEnd::Lf:
        return asciiUnits<Width>("\n");
    case IniIndex::LineEnd::Cr:
        return asciiUnits<Width>("\r");
    case IniIndex::LineEnd::CrLf:
        break;
    }
    return asciiUnits<Width>("\r\n");
}

// A name as the file would hold it, folded for matching; nothing when the file's encoding
// cannot hold it (then it cannot be in the file).
std::optional<QByteArray> foldedName(TextEncoding encoding, const QString &name)
{
    // ASCII, as most names are, is the same in every encoding: folded directly.
    const int width = TextEncodingRules::unitSize(encoding);
    QByteArray ascii(name.size() * width, '\0');
    char *out = ascii.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80) {
            ascii.clear();
            break;
        }
        out[i * width] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    if (!ascii.isEmpty() || name.isEmpty())
        return ascii;
    const auto bytes = TextEncodingRules::encode(encoding, name);
    if (!bytes)
        return std::nullopt;
    return TextEncodingRules::withUnitWidth(encoding, [&](auto width) {
        return IniUnits<width>::over(*bytes, 0, encoding == TextEncoding::Cp932)
            .folded(0, bytes->size() / width);
    });
}

// ASCII text as code units of a file of that unit width, its letters lowered when folded;
// nothing when the text is not ASCII.
std::optional<QByteArray> asciiText(const QString &text, int width, bool folded)
{
    const QChar *in = text.constData();
    const qsizetype size = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= in[i].unicode();
    if (any >= 0x80)
        return std::nullopt;
    QByteArray units =
        width == 1 ? QByteArray(size, Qt::Uninitialized) : QByteArray(size * 2, '\0');
    char *out = units.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        out[i * width] = char(folded && c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return units;
}

template <int Width> IniUnits<Width> unitsOf(const QByteArray &bytes, TextEncoding encoding)
{
    return IniUnits<Width>::over(bytes, TextEncodingRules::markSize(encoding),
                                 encoding == TextEncoding::Cp932);
}

// One entry line of a section: "key = value" with the positions the rules need.
struct EntryLine {
    qsizetype keyStart, keyEnd; // trimmed
    qsizetype equals;           // the first '='
    qsizetype contentEnd;       // before the line end
    qsizetype next;             // the next line
};

// Calls visit(EntryLine) for each key line of the section, in file order, until it returns true.
// Comments (first non-blank ';') and lines without '=' are not keys.
template <int Width, typename Visit>
void forEachEntry(const IniUnits<Width> &units, const IniIndex::Section &section, Visit visit)
{
    for (qsizetype pos = section.bodyStart; pos < section.end;) {
        const qsizetype contentEnd = units.lineEnd(pos);
        const qsizetype next = units.nextLine(contentEnd);
        const qsizetype first = units.skipBlanks(pos, contentEnd);
        if (first < contentEnd && units.at(first) != ';') {
            const qsizetype equals = units.find(first, contentEnd, '=');
            if (equals < contentEnd &&
                visit(EntryLine{first, units.trimEnd(first, equals), equals, contentEnd, next}))
                return;
        }
        pos = next;
    }
}

// The end of the longest start of [start, end) that fits in maxValueBytes without cutting a
// character (a double-byte character, a UTF-8 sequence or a surrogate pair).
template <int Width>
qsizetype cutValue(const IniUnits<Width> &units, qsizetype start, qsizetype end,
                   TextEncoding encoding)
{
    const qsizetype maxUnits = maxValueBytes / Width;
    if (end - start <= maxUnits)
        return end;
    qsizetype cut = start + maxUnits;
    if constexpr (Width == 2) {
        if (QChar::isHighSurrogate(char16_t(units.at(cut - 1))) &&
            QChar::isLowSurrogate(char16_t(units.at(cut))))
            --cut;
    } else if (encoding == TextEncoding::Utf8Bom) {
        while (cut > start && (units.at(cut) & 0xC0) == 0x80)
            --cut;
    } else {
        qsizetype i = start;
        while (i < end && i + units.charLength(i, end) <= start + maxUnits)
            i += units.charLength(i, end);
        cut = i;
    }
    return cut;
}

// The first key line of the section whose key, folded, is key. Only lines that start with the
// key's first character are looked at, found by that character alone, and of those only the
// ones with '=' or a blank right after the key's length are compared.
template <int Width>
std::optional<EntryLine> findEntry(const IniUnits<Width> &units, const IniIndex::Section &section,
                                   const QByteArray &key)
{
    using Units = IniUnits<Width>;
    const auto name = Units::over(key, 0, false);
    std::optional<EntryLine> found;
    if (name.size == 0) {
        // The key of a line that starts with '=': look at every line.
        forEachEntry(units, section, [&](const EntryLine &line) {
            if (line.keyEnd == line.keyStart)
                found = line;
            return found.has_value();
        });
        return found;
    }
    // No line's key starts with a blank, ';' or '[', ends with a blank, or holds '=' or a line
    // end ('=' and line ends are never the second byte of a double-byte character).
    const uint first = name.at(0);
    if (Units::isBlank(first) || first == ';' || first == '[' ||
        Units::isBlank(name.at(name.size - 1)))
        return std::nullopt;
    for (qsizetype i = 0; i < name.size; ++i) {
        if (name.at(i) == '=' || Units::isLineEnd(name.at(i)))
            return std::nullopt;
    }
    const uint upper = first >= 'a' && first <= 'z' ? first - ('a' - 'A') : first;
    for (qsizetype at = units.findFirstOnLine(section.bodyStart, section.end, first, upper);
         at < section.end; at = units.findFirstOnLine(at + 1, section.end, first, upper)) {
        const qsizetype keyEnd = at + name.size;
        if (keyEnd >= section.end)
            break;
        const qsizetype equals = units.skipBlanks(keyEnd, section.end);
        if (equals == section.end || units.at(equals) != '=' ||
            !units.equalsFolded(at, keyEnd, key))
            continue;
        const qsizetype contentEnd = units.lineEnd(equals);
        return EntryLine{at, keyEnd, equals, contentEnd, units.nextLine(contentEnd)};
    }
    return std::nullopt;
}

// The value of an entry line as a read gives it.
template <int Width>
QString valueOf(const QByteArray &bytes, TextEncoding encoding, const IniUnits<Width> &units,
                const EntryLine &line)
{
    qsizetype start = units.skipBlanks(line.equals + 1, line.contentEnd);
    qsizetype end = units.trimEnd(start, line.contentEnd);
    // One pair of the same outer quotes goes.
    if (end - start >= 2 && (units.at(start) == '"' || units.at(start) == '\'') &&
        units.at(end - 1) == units.at(start)) {
        ++start;
        --end;
    }
    end = cutValue(units, start, end, encoding);
    const qsizetype offset = TextEncodingRules::markSize(encoding);
    return TextEncodingRules::decode(
        encoding, QByteArrayView(bytes).sliced(offset + start * Width, (end - start) * Width));
}

// The entry line whose key starts at keyStart.
template <int Width> EntryLine entryAt(const IniUnits<Width> &units, qsizetype keyStart)
{
    const qsizetype contentEnd = units.lineEnd(keyStart);
    const qsizetype equals = units.find(keyStart, contentEnd, '=');
    return EntryLine{keyStart, units.trimEnd(keyStart, equals), equals, contentEnd,
                     units.nextLine(contentEnd)};
}

// What a write puts into the file, already in the file's encoding.
struct PlannedEntry {
    QByteArray key;
    QByteArray folded;
    QByteArray value;
};

// The entries of a section by the hash of their folded keys, open addressing, for finding a
// line's key without copying it: the index of the entry + 1 in a slot, 0 when empty.
template <int Width> class EntryLookup
{
public:
    explicit EntryLookup(const QList<PlannedEntry> &entries)
        : m_entries(entries), m_slots(slotsFor(entries.size()), 0)
    {
        const size_t mask = m_slots.size() - 1;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            size_t at = IniUnits<Width>::hashBytes(entries.at(i).folded) & mask;
            while (m_slots[at] != 0)
                at = (at + 1) & mask;
            m_slots[at] = i + 1;
        }
    }

    // The entry whose folded key is [start, end) of units, or -1.
    qsizetype find(const IniUnits<Width> &units, qsizetype start, qsizetype end) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t at = units.foldedHash(start, end) & mask; m_slots[at] != 0;
             at = (at + 1) & mask) {
            const qsizetype i = m_slots[at] - 1;
            if (units.equalsFolded(start, end, m_entries.at(i).folded))
                return i;
        }
        return -1;
    }

private:
    static size_t slotsFor(qsizetype count)
    {
        size_t size = 16;
        while (size < size_t(count) * 2)
            size *= 2;
        return size;
    }
    const QList<PlannedEntry> &m_entries;
    std::vector<qsizetype> m_slots;
};

struct Edit {
    qsizetype at;          // byte offset
    qsizetype remove;      // bytes replaced
    QByteArrayView insert; // held by the write's plan
};

QByteArray applyEdits(const QByteArray &bytes, std::vector<Edit> &edits)
{
    const auto before = [](const Edit &a, const Edit &b) { return a.at < b.at; };
    // Sections asked for in file order give their edits in order already.
    if (!std::is_sorted(edits.begin(), edits.end(), before))
        std::stable_sort(edits.begin(), edits.end(), before);
    qsizetype size = bytes.size();
    for (const Edit &edit : edits)
        size += edit.insert.size() - edit.remove;
    // Copied straight into a buffer of the new size: a write into every type makes thousands of
    // edits.
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    auto put = [&](const char *data, qsizetype length) {
        if (length > 0)
            std::memcpy(to, data, size_t(length));
        to += length;
    };
    qsizetype from = 0;
    for (const Edit &edit : edits) {
        put(bytes.constData() + from, edit.at - from);
        put(edit.insert.constData(), edit.insert.size());
        from = edit.at + edit.remove;
    }
    put(bytes.constData() + from, bytes.size() - from);
    return out;
}

// What a write puts into one section.
struct PlannedSection {
    QByteArray name;   // in the file's encoding
    QByteArray folded; // for finding it
    QList<PlannedEntry> entries;
};

// The bytes with every section's entries written, in one pass: each section's edits are planned
// on the same bytes and index, and the result is copied once. Sections the file lacks are
// appended at its end in their order, after any key added to its last section, as writing them
// one after the other would leave the file.
template <int Width>
QByteArray withSections(const QByteArray &bytes, TextEncoding encoding, const IniIndex &index,
                        const QList<PlannedSection> &sections)
{
    const auto units = unitsOf<Width>(bytes, encoding);
    const qsizetype offset = TextEncodingRules::markSize(encoding);
    auto byteAt = [&](qsizetype unit) { return offset + unit * Width; };
    const QByteArray lineEnd = lineEndUnits<Width>(index.lineEnd());
    const QByteArray equals = asciiUnits<Width>("=");
    // A line ending at the very end of the file without a line end needs one before anything
    // is added after it.
    bool endsLine = units.size == 0 || units.isLineEnd(units.at(units.size - 1));
    auto addAtEnd = [&](QByteArray &added) {
        if (!endsLine)
            added.prepend(lineEnd);
        endsLine = true;
    };

    std::vector<Edit> edits;
    qsizetype editsAtMost = 1;
    for (const PlannedSection &planned : sections)
        editsAtMost += planned.entries.size() + 1;
    edits.reserve(size_t(editsAtMost));
    std::vector<QByteArray> kept; // the lines added to sections, which the edits point into
    QByteArray appended;          // the sections the file lacks
    // One list of entries given to many sections (a write into every type) is looked up
    // through one table.
    std::optional<EntryLookup<Width>> lookup;
    const PlannedEntry *lookupOf = nullptr;
    // The entry each key line of the last section held, in line order: the sections a list
    // goes to mostly hold its keys in the same order (the types of sakura.ini do), so a line
    // is first compared with the entry at its place there, and looked up only when it differs.
    std::vector<qsizetype> lastOrder;
    for (const PlannedSection &planned : sections) {
        const QList<PlannedEntry> &entries = planned.entries;
        const IniIndex::Section *section = index.find(planned.folded);
        if (!section) {
            appended += asciiUnits<Width>("[") + planned.name + asciiUnits<Width>("]") + lineEnd;
            for (const PlannedEntry &entry : entries)
                appended += entry.key + equals + entry.value + lineEnd;
            continue;
        }
        if (entries.constData() != lookupOf) {
            lookup.emplace(entries);
            lookupOf = entries.constData();
            lastOrder.clear();
        }
        std::vector<bool> placed(size_t(entries.size()), false);
        qsizetype pending = entries.size();
        qsizetype insertAt = section->bodyStart; // a section with no key: right after its header
        std::vector<qsizetype> order;
        order.reserve(lastOrder.size());
        forEachEntry(units, *section, [&](const EntryLine &line) {
            insertAt = line.next;
            const size_t place = order.size();
            const qsizetype guess = place < lastOrder.size() ? lastOrder[place] : -1;
            const qsizetype found = guess >= 0 && units.equalsFolded(line.keyStart, line.keyEnd,
                                                                     entries.at(guess).folded)
                                        ? guess
                                        : lookup->find(units, line.keyStart, line.keyEnd);
            order.push_back(found);
            if (found < 0 || placed[size_t(found)])
                return false; // the first key of a name is the one that counts
            placed[size_t(found)] = true;
            --pending;
            // Everything up to '=' keeps its bytes; the rest of the line is the value.
            const PlannedEntry &entry = entries.at(found);
            const qsizetype at = byteAt(line.equals + 1);
            const qsizetype remove = byteAt(line.contentEnd) - at;
            if (remove != entry.value.size() ||
                std::memcmp(bytes.constData() + at, entry.value.constData(), size_t(remove)) != 0)
                edits.push_back(Edit{at, remove, entry.value});
            return pending == 0; // all placed: no later line matters
        });
        lastOrder = std::move(order);
        // New lines that end in a lone CR would join a following line that starts with LF into
        // one CR LF: there they end in CR LF, so that line stays a line of its own.
        const bool beforeLf = insertAt < units.size && units.at(insertAt) == '\n';
        const QByteArray newLineEnd = beforeLf && index.lineEnd() == IniIndex::LineEnd::Cr
                                          ? asciiUnits<Width>("\r\n")
                                          : lineEnd;
        QByteArray added;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (!placed[size_t(i)])
                added += entries.at(i).key + equals + entries.at(i).value + newLineEnd;
        }
        if (added.isEmpty())
            continue;
        if (insertAt == units.size)
            addAtEnd(added);
        edits.push_back(Edit{byteAt(insertAt), 0, added});
        kept.push_back(std::move(added)); // its bytes stay where the edit points
    }
    if (!appended.isEmpty()) {
        addAtEnd(appended);
        edits.push_back(Edit{byteAt(units.size), 0, appended}); // last of the edits at the end
    }
    if (edits.empty())
        return bytes;
    return applyEdits(bytes, edits);
}

// what: the code that says which text it is (a section or key name, or a key's value), and
// the name it is of.
QByteArray encodeOrRefuse(TextEncoding encoding, const QString &text, Code what,
                          const QString &name)
{
    auto bytes = TextEncodingRules::encode(encoding, text);
    if (!bytes) {
        FailureReason reason = FailureReason::named(what, name);
        reason.encoding = TextEncodingRules::displayName(encoding);
        refuse(reason);
    }
    return *bytes;
}

} // namespace

// The section last read, as its text was given, and once it is read again its keys: each
// folded name at the start of its first line, by the hash of the name (open addressing, a slot
// with keyStart -1 is empty).
namespace
{

// A key of a section: the hash of its folded name and where it is; keyStart -1 in an empty slot.
struct KeySlot {
    size_t hash;
    qsizetype keyStart, keyEnd;
};

// Keys by the hash of their folded names, each name once, at the first line given (open
// addressing, at most half full).
template <int Width> class KeyNames
{
public:
    KeyNames(const IniUnits<Width> &units, size_t size)
        : m_units(units), m_table(size, KeySlot{0, -1, -1})
    {
    }

    // Adds the key unless a key of its name is there already; whether it was added.
    bool insert(const KeySlot &slot)
    {
        if (2 * (m_used + 1) > qsizetype(m_table.size())) {
            std::vector<KeySlot> old(2 * m_table.size(), KeySlot{0, -1, -1});
            old.swap(m_table);
            m_used = 0;
            for (const KeySlot &kept : old) {
                if (kept.keyStart >= 0)
                    place(kept);
            }
        }
        return place(slot);
    }

    std::vector<KeySlot> take() { return std::move(m_table); }

private:
    bool place(const KeySlot &slot)
    {
        const size_t mask = m_table.size() - 1;
        size_t at = slot.hash & mask;
        for (; m_table[at].keyStart >= 0; at = (at + 1) & mask) {
            const KeySlot &other = m_table[at];
            if (other.hash == slot.hash &&
                m_units.equalsFolded(other.keyStart, other.keyEnd,
                                     m_units.folded(slot.keyStart, slot.keyEnd)))
                return false; // the first key of a name counts
        }
        m_table[at] = slot;
        ++m_used;
        return true;
    }

    const IniUnits<Width> &m_units;
    std::vector<KeySlot> m_table;
    qsizetype m_used = 0;
};

// The keys of a section, each name at its first line, by the hash of the folded name.
template <int Width>
std::vector<KeySlot> keyTable(const IniUnits<Width> &units, const IniIndex::Section &section)
{
    size_t size = 16;
    while (size < 2 * size_t(section.end - section.bodyStart) / 16 && size < 4096)
        size *= 2;
    KeyNames<Width> names(units, size);
    forEachEntry(units, section, [&](const EntryLine &entry) {
        names.insert(
            {units.foldedHash(entry.keyStart, entry.keyEnd), entry.keyStart, entry.keyEnd});
        return false;
    });
    return names.take();
}

// The slot of the first key with the hash for which matches(slot) holds, or nullptr.
template <typename Matches>
const KeySlot *findKey(const std::vector<KeySlot> &table, size_t hash, Matches matches)
{
    const size_t mask = table.size() - 1;
    for (size_t at = hash & mask; table[at].keyStart >= 0; at = (at + 1) & mask) {
        if (table[at].hash == hash && matches(table[at]))
            return &table[at];
    }
    return nullptr;
}

} // namespace

// The section last read or listed, as its text was given, and once it is read again or listed
// its keys.
struct IniDocument::SectionKeys {
    QString text;
    const IniIndex::Section *section = nullptr;
    bool built = false;
    std::vector<KeySlot> byHash;
};

namespace
{

// The hash IniUnits::foldedHash gives the folded name of text (trimmed of spaces) in the file,
// made from the text itself: for ASCII text, as almost every key is; nothing otherwise.
template <int Width> std::optional<size_t> asciiFoldedHash(QStringView text)
{
    using Units = IniUnits<Width>;
    typename Units::Hasher hasher;
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        hasher.add(uchar(Units::foldAscii(c.unicode())));
        if constexpr (Width == 2)
            hasher.add(0); // the high byte
    }
    return hasher.finish();
}

// Whether [start, end) of units is the ASCII text when both are folded.
template <int Width>
bool equalsAscii(const IniUnits<Width> &units, qsizetype start, qsizetype end, QStringView text)
{
    if (end - start != text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uint u = units.at(start + i);
        if (u >= 0x80 ||
            IniUnits<Width>::foldAscii(u) != IniUnits<Width>::foldAscii(text[i].unicode()))
            return false;
    }
    return true;
}

QStringView trimmedSpaces(const QString &text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() == u' ')
        view = view.sliced(1);
    while (!view.isEmpty() && view.back() == u' ')
        view.chop(1);
    return view;
}

} // namespace

IniDocument::IniDocument() = default;

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument document;
    document.m_bytes = bytes;
    document.m_encoding = TextEncodingRules::detect(bytes);
    return document;
}

TextEncoding IniDocument::encoding() const
{
    return m_encoding;
}

const QByteArray &IniDocument::bytes() const
{
    return m_bytes;
}

const IniIndex &IniDocument::index() const
{
    if (!m_index)
        m_index = std::make_shared<const IniIndex>(IniIndex::build(m_bytes, m_encoding));
    return *m_index;
}

QString IniDocument::read(const QString &section, const QString &key,
                          const QString &defaultValue) const
{
    // The section read last, asked for by the same text, is not looked for again.
    const bool sameText = m_keys && m_index && section == m_keys->text;
    const IniIndex::Section *found = nullptr;
    if (sameText) {
        found = m_keys->section;
    } else {
        const auto sectionName = foldedName(m_encoding, trimSpaces(section));
        found = sectionName ? index().find(*sectionName) : nullptr;
    }
    if (!found)
        return trimTrailingSpaces(defaultValue);
    // A section read a second time in a row gets its keys listed once; a single read only
    // looks at the lines that start like its key.
    const bool again = m_keys && m_keys->section == found;
    const std::optional<QString> value =
        TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) -> std::optional<QString> {
            using Units = IniUnits<width>;
            const auto units = unitsOf<width>(m_bytes, m_encoding);
            const QStringView keyText = trimmedSpaces(key);
            std::optional<EntryLine> line;
            if (!again) {
                const auto keyName = foldedName(m_encoding, keyText.toString());
                if (!keyName)
                    return std::nullopt; // the file's encoding cannot hold it
                m_keys =
                    std::make_shared<const SectionKeys>(SectionKeys{section, found, false, {}});
                line = findEntry(units, *found, *keyName);
            } else {
                if (!m_keys->built)
                    m_keys = std::make_shared<const SectionKeys>(
                        SectionKeys{section, found, true, keyTable(units, *found)});
                // ASCII keys are looked up as they are; others as the file would hold them.
                std::optional<QByteArray> keyName;
                std::optional<size_t> hash = asciiFoldedHash<width>(keyText);
                if (!hash) {
                    keyName = foldedName(m_encoding, keyText.toString());
                    if (!keyName)
                        return std::nullopt;
                    hash = Units::hashBytes(*keyName);
                }
                const KeySlot *slot = findKey(m_keys->byHash, *hash, [&](const KeySlot &k) {
                    return keyName ? units.equalsFolded(k.keyStart, k.keyEnd, *keyName)
                                   : equalsAscii(units, k.keyStart, k.keyEnd, keyText);
                });
                if (slot)
                    line = entryAt(units, slot->keyStart);
            }
            if (!line)
                return std::nullopt;
            return valueOf(m_bytes, m_encoding, units, *line);
        });
    return value ? *value : trimTrailingSpaces(defaultValue);
}

bool IniDocument::hasSection(const QString &section) const
{
    const auto name = foldedName(m_encoding, trimSpaces(section));
    return name && index().find(*name) != nullptr;
}

template <typename Visit>
void IniDocument::forEachKey(const QString &section, QStringView keyStart, Visit visit) const
{
    // As a read finds the section, and kept for the reads that follow.
    const IniIndex::Section *found = nullptr;
    if (m_keys && m_index && section == m_keys->text) {
        found = m_keys->section;
    } else {
        const auto name = foldedName(m_encoding, trimSpaces(section));
        found = name ? index().find(*name) : nullptr;
        if (found)
            m_keys = std::make_shared<const SectionKeys>(SectionKeys{section, found, false, {}});
    }
    if (!found)
        return;
    TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) {
        using Units = IniUnits<width>;
        const auto units = unitsOf<width>(m_bytes, m_encoding);
        const qsizetype offset = TextEncodingRules::markSize(m_encoding);
        // Only the names that start so are hashed: each is listed at its first line.
        KeyNames<width> names(units, 128);
        forEachEntry(units, *found, [&](const EntryLine &entry) {
            if (entry.keyEnd == entry.keyStart || entry.keyEnd - entry.keyStart < keyStart.size())
                return false;
            for (qsizetype i = 0; i < keyStart.size(); ++i) {
                if (Units::foldAscii(units.at(entry.keyStart + i)) !=
                    Units::foldAscii(keyStart[i].unicode()))
                    return false;
            }
            if (names.insert({units.foldedHash(entry.keyStart, entry.keyEnd), entry.keyStart,
                              entry.keyEnd})) {
                const QByteArrayView key = QByteArrayView(m_bytes).sliced(
                    offset + entry.keyStart * width, (entry.keyEnd - entry.keyStart) * width);
                visit(key, [&] { return valueOf(m_bytes, m_encoding, units, entry); });
            }
            return false;
        });
    });
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList keys;
    forEachKey(section, {}, [&](QByteArrayView key, const auto &) {
        keys << TextEncodingRules::decode(m_encoding, key);
    });
    return keys;
}

void IniDocument::visitEntries(
    const QString &section, QStringView keyStart,
    const std::function<void(QStringView key, const QString &value)> &visit) const
{
    // An ASCII key, as almost every one is, is its bytes widened into one text used again.
    const int width = TextEncodingRules::unitSize(m_encoding);
    QString ascii;
    forEachKey(section, keyStart, [&](QByteArrayView key, const auto &value) {
        const qsizetype length = key.size() / width;
        ascii.resize(length);
        QChar *to = ascii.data();
        for (qsizetype i = 0; i < length; ++i) {
            const uchar low = uchar(key[i * width]);
            if (low >= 0x80 || (width == 2 && key[i * width + 1] != 0)) {
                visit(TextEncodingRules::decode(m_encoding, key), value());
                return;
            }
            to[i] = QLatin1Char(char(low));
        }
        visit(ascii, value());
    });
}

QList<IniEntry> IniDocument::entries(const QString &section, QStringView keyStart) const
{
    QList<IniEntry> entries;
    visitEntries(section, keyStart, [&](QStringView key, const QString &value) {
        entries.append({key.toString(), value});
    });
    return entries;
}

void IniDocument::write(const QString &section, const QList<IniEntry> &entries)
{
    write({{section, entries}});
}

void IniDocument::write(const QList<IniSectionEntries> &sections)
{
    // Everything is checked and converted before the bytes change: a refusal changes nothing.
    if (TextEncodingRules::unitSize(m_encoding) == 2 &&
        (m_bytes.size() - TextEncodingRules::markSize(m_encoding)) % 2 != 0)
        refuse(Code::BadUtf16);
    const int width = TextEncodingRules::unitSize(m_encoding);
    auto encode = [&](const QString &text, Code what, const QString &name) {
        if (std::optional<QByteArray> ascii = asciiText(text, width, false))
            return *std::move(ascii); // ASCII, as almost every name and value is
        return encodeOrRefuse(m_encoding, text, what, name);
    };

    QList<PlannedSection> planned;
    QHash<QByteArray, qsizetype> sectionByName;
    QList<IniEntry> lastList;
    QList<PlannedEntry> lastPlanned;
    for (const auto &[section, entries] : sections) {
        const QString sectionName = trimSpaces(section);
        if (hasLineBreak(sectionName))
            refuse(Code::SectionNameBreak);
        if (sectionName.contains(u']') || hasOuterTabs(sectionName))
            refuse(Code::SectionNameRefused, sectionName);
        PlannedSection part;
        part.name = encode(sectionName, Code::SectionNameNotEncodable, sectionName);
        part.folded = *foldedName(m_encoding, sectionName);
        // A section named twice is written as one: its entries in their order.
        const auto known = sectionByName.constFind(part.folded);
        const qsizetype index = known != sectionByName.cend() ? *known : planned.size();
        if (known == sectionByName.cend()) {
            sectionByName.insert(part.folded, index);
            planned.append(std::move(part));
        }
        QList<PlannedEntry> &plannedEntries = planned[index].entries;
        // One list for many sections (as one write into every type gives) is checked and
        // converted once.
        const bool sameList = !entries.isEmpty() && entries.constData() == lastList.constData() &&
                              entries.size() == lastList.size();
        if (plannedEntries.isEmpty() && sameList) {
            plannedEntries = lastPlanned;
            continue;
        }
        const bool fresh = plannedEntries.isEmpty();
        // The entries by their folded keys (open addressing, index + 1 in a slot), for a key
        // given twice.
        size_t slotCount = 16;
        while (slotCount < size_t(plannedEntries.size() + entries.size()) * 2)
            slotCount *= 2;
        std::vector<qsizetype> byName(slotCount, 0);
        auto slotOf = [&](const QByteArray &folded) -> qsizetype & {
            size_t at = qHash(folded) & (slotCount - 1);
            while (byName[at] != 0 && plannedEntries.at(byName[at] - 1).folded != folded)
                at = (at + 1) & (slotCount - 1);
            return byName[at];
        };
        for (qsizetype i = 0; i < plannedEntries.size(); ++i)
            slotOf(plannedEntries.at(i).folded) = i + 1;
        plannedEntries.reserve(plannedEntries.size() + entries.size());
        for (const auto &[rawKey, value] : entries) {
            const QString key = trimSpaces(rawKey);
            if (hasLineBreak(key))
                refuse(Code::KeyNameBreak);
            if (key.isEmpty() || key.contains(u'=') || key.startsWith(u';') ||
                key.startsWith(u'[') || hasOuterTabs(key))
                refuse(Code::KeyNameRefused, key);
            if (hasLineBreak(value))
                refuse(Code::ValueBreak, key);
            PlannedEntry entry;
            entry.key = encode(key, Code::KeyNameNotEncodable, key);
            entry.value = encode(value, Code::ValueNotEncodable, key);
            std::optional<QByteArray> folded = asciiText(key, width, true);
            entry.folded = folded ? *std::move(folded) : *foldedName(m_encoding, key);
            // The same key twice in one section: the last value counts, at the first one's
            // place.
            qsizetype &slot = slotOf(entry.folded);
            if (slot != 0) {
                plannedEntries[slot - 1].value = entry.value;
            } else {
                slot = plannedEntries.size() + 1;
                plannedEntries.append(std::move(entry));
            }
        }
        if (fresh) {
            lastList = entries;
            lastPlanned = plannedEntries;
        }
    }
    planned.removeIf([](const PlannedSection &part) { return part.entries.isEmpty(); });
    if (planned.isEmpty())
        return;

    QByteArray bytes = TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) {
        return withSections<width>(m_bytes, m_encoding, index(), planned);
    });
    m_bytes = std::move(bytes);
    m_index.reset();
    m_keys.reset();
}

} // namespace pigmara
