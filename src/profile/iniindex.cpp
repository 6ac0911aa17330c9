#include "profile/iniindex.h"

#include "profile/iniunits.h"
#include "profile/textencoding.h"

namespace pigmara
{

namespace
{

bool narrowHash = false;

size_t narrowed(size_t hash)
{
    return narrowHash ? hash & 3 : hash;
}

template <int Width> IniUnits<Width> unitsOf(const QByteArray &bytes, TextEncoding encoding)
{
    return IniUnits<Width>::over(bytes, TextEncodingRules::markSize(encoding),
                                 encoding == TextEncoding::Cp932);
}

} // namespace

IniIndex IniIndex::build(const QByteArray &bytes, TextEncoding encoding)
{
    IniIndex index;
    index.m_bytes = bytes;
    index.m_encoding = encoding;
    TextEncodingRules::withUnitWidth(encoding, [&](auto width) { index.findLineEnd<width>(); });
    return index;
}

template <int Width> void IniIndex::findLineEnd()
{
    const auto units = unitsOf<Width>(m_bytes, m_encoding);
    const qsizetype firstEnd = units.lineEnd(0);
    if (firstEnd < units.size) {
        if (units.nextLine(firstEnd) - firstEnd == 2)
            m_lineEnd = LineEnd::CrLf;
        else
            m_lineEnd = units.at(firstEnd) == '\n' ? LineEnd::Lf : LineEnd::Cr;
    }
}

bool IniIndex::scanOn(size_t hash, qsizetype wantedLength) const
{
    if (m_scanned)
        return false;
    const bool found = TextEncodingRules::withUnitWidth(
        m_encoding, [&](auto width) { return scanOn<width>(hash, wantedLength); });
    m_scanned = !found;
    return found;
}

template <int Width> bool IniIndex::scanOn(size_t wanted, qsizetype wantedLength) const
{
    const auto units = unitsOf<Width>(m_bytes, m_encoding);
    const size_t wantedBucket = wantedLength < 0 ? m_unhashed.size() : bucketOf(wantedLength);
    for (;;) {
        // Only the header lines are looked at: a '[' that is the first non-blank of its line.
        const qsizetype open = units.findFirstOnLine(m_scanFrom, units.size, '[', '[');
        if (open == units.size)
            return false;
        qsizetype lineStart = open;
        while (lineStart > 0 && units.isBlank(units.at(lineStart - 1)))
            --lineStart;
        const qsizetype contentEnd = units.lineEnd(open);
        const qsizetype next = units.nextLine(contentEnd);
        // The name runs to the first ']' (or the line's end), trimmed of blanks.
        const qsizetype nameStart = units.skipBlanks(open + 1, contentEnd);
        const qsizetype close = units.find(open + 1, contentEnd, ']');
        const qsizetype nameEnd = units.trimEnd(nameStart, close);
        if (!m_sections.empty())
            m_sections.back().end = lineStart;
        const qsizetype nameStop = qMax(nameStart, nameEnd);
        m_sections.push_back(Section{next, units.size, nameStart, nameStop, 0});
        m_scanFrom = next;
        const size_t bucket = bucketOf(nameStop - nameStart);
        if (bucket != wantedBucket) {
            m_unhashed[bucket].push_back(m_sections.size() - 1);
            if (wantedLength < 0)
                return true;
            continue;
        }
        hashSection(m_sections.size() - 1);
        if (m_sections.back().nameHash == wanted)
            return true;
    }
}

void IniIndex::hashSection(size_t section) const
{
    Section &s = m_sections[section];
    s.nameHash = TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) {
        return narrowed(unitsOf<width>(m_bytes, m_encoding).foldedHash(s.nameStart, s.nameEnd));
    });
    addHash(s.nameHash, section);
}

void IniIndex::hashBucket(size_t bucket) const
{
    for (size_t section : m_unhashed[bucket])
        hashSection(section);
    m_unhashed[bucket].clear();
}

qsizetype IniIndex::firstWithHash(size_t hash) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask; m_slots[at].section != 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.hash == uint32_t(hash) && m_sections[slot.section - 1].nameHash == hash)
            return qsizetype(slot.section - 1);
    }
    return -1;
}

void IniIndex::addHash(size_t hash, size_t section) const
{
    // At most half full: a look ends at an empty slot after a step or two.
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Slot> old(std::max<size_t>(64, 2 * m_slots.size()), Slot{0, 0});
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.section == 0)
                continue;
            size_t at = slot.hash & mask; // the low bits are all the mask takes
            while (m_slots[at].section != 0)
                at = (at + 1) & mask;
            m_slots[at] = slot;
        }
    }
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    for (; m_slots[at].section != 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.hash == uint32_t(hash) && m_sections[slot.section - 1].nameHash == hash)
            return; // the first section of a hash is kept
    }
    m_slots[at] = Slot{uint32_t(hash), uint32_t(section + 1)};
    ++m_used;
}

void IniIndex::narrowHashForTests(bool narrow)
{
    narrowHash = narrow;
}

bool IniIndex::hasName(size_t section, const QByteArray &foldedName, size_t hash) const
{
    return m_sections[section].nameHash == hash && sameName(section, foldedName);
}

bool IniIndex::sameName(size_t section, const QByteArray &foldedName) const
{
    const Section &s = m_sections[section];
    return TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) {
        return unitsOf<width>(m_bytes, m_encoding)
            .equalsFolded(s.nameStart, s.nameEnd, foldedName);
    });
}

const IniIndex::Section *IniIndex::withEnd(size_t section) const
{
    if (section + 1 == m_sections.size())
        scanOn(0, -1);
    return &m_sections[section];
}

const IniIndex::Section *IniIndex::find(const QByteArray &foldedName) const
{
    const size_t hash = narrowed(IniUnits<1>::hashBytes(foldedName));
    const qsizetype length = foldedName.size() / TextEncodingRules::unitSize(m_encoding);
    // Every section found with a name of this length gets its hash first.
    hashBucket(bucketOf(length));
    const qsizetype first = firstWithHash(hash);
    if (first >= 0) {
        // The first section of a hash among those of one length is the first of its name.
        if (hasName(size_t(first), foldedName, hash))
            return withEnd(size_t(first));
        // Another name with the same hash came first: the first of this name may be any
        // section found so far.
        for (size_t i = 0; i < m_sections.size(); ++i) {
            if (sameName(i, foldedName))
                return withEnd(i);
        }
    }
    // No section found so far has the name: the next ones are looked at as they are found,
    // stopping only at those of its length and hash.
    while (scanOn(hash, length)) {
        if (hasName(m_sections.size() - 1, foldedName, hash))
            return withEnd(m_sections.size() - 1);
    }
    return nullptr;
}

} // namespace pigmara
