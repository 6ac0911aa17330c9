#include "editor/editorprofile.h"

#include "platform/profileerror.h"
#include "profile/bytescan.h"

#include <QHash>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pigmara
{

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

char16_t folded(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

bool equalsFolded(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i].unicode()) != folded(b[i].unicode()))
            return false;
    }
    return true;
}

[[noreturn]] void refuse(FailureReason::Code code, const QString &name)
{
    throw ProfileError(ProfileError::Kind::BadText, FailureReason::named(code, name));
}

bool hasBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

EditorProfile::EditorProfile(const IniDocument &document)
    : m_bytes(document.bytes()), m_encoding(document.encoding()),
      m_width(TextEncodingRules::unitSize(document.encoding())),
      m_offset(TextEncodingRules::markSize(document.encoding()))
{
    m_units = std::max<qsizetype>(0, (m_bytes.size() - m_offset) / m_width);
}

namespace
{

// FNV-1a over a name's units, folded to 32 bits.
template <typename Unit> quint32 nameHash(qsizetype size, Unit unit)
{
    quint64 hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i)
        hash = (hash ^ quint64(unit(i))) * 1099511628211ULL;
    return quint32(hash ^ hash >> 32);
}

} // namespace

bool EditorProfile::sameName(const Section &section, QStringView name) const
{
    return unitsEqual(section.nameStart, section.nameEnd, name);
}

bool EditorProfile::scanOn() const
{
    while (!m_scanned) {
        const qsizetype at = findBracket(m_scanFrom);
        if (at == m_units) {
            m_scanned = true;
            if (!m_sections.empty() && m_sections.back().bodyEnd < 0)
                m_sections.back().bodyEnd = qint32(m_units);
            return false;
        }
        if (at > 0 && unit(at - 1) != u'\r' && unit(at - 1) != u'\n') {
            qsizetype before = at;
            while (before > 0 && isBlank(unit(before - 1)))
                --before;
            if (before < at &&
                (before == 0 || unit(before - 1) == u'\r' || unit(before - 1) == u'\n'))
                m_otherBracketLines.push_back(qint32(at));
            m_scanFrom = at + 1;
            continue;
        }
        const Line line = lineAt(at);
        m_scanFrom = line.next;
        if (!isSectionLine(line)) {
            m_otherBracketLines.push_back(qint32(at));
            continue;
        }
        if (!m_sections.empty())
            m_sections.back().bodyEnd = qint32(line.start);
        m_unhashed[bucketOf(line.end - 1 - (line.start + 1))].push_back(qint32(m_sections.size()));
        m_sections.push_back(Section{qint32(line.start), qint32(line.next), -1,
                                     qint32(line.start + 1), qint32(line.end - 1)});
        return true;
    }
    return false;
}

bool EditorProfile::sameUnits(const Section &a, const Section &b) const
{
    if (a.nameEnd - a.nameStart != b.nameEnd - b.nameStart)
        return false;
    for (qsizetype i = 0; i < a.nameEnd - a.nameStart; ++i) {
        if (unit(a.nameStart + i) != unit(b.nameStart + i))
            return false;
    }
    return true;
}

void EditorProfile::hashBucket(size_t bucket) const
{
    for (const qint32 index : m_unhashed[bucket]) {
        const size_t section = size_t(index);
        const Section &found = m_sections[section];
        const quint32 hash = nameHash(found.nameEnd - found.nameStart, [&](qsizetype i) {
            return unit(found.nameStart + i).unicode();
        });
        const qsizetype first = firstWithHash(hash);
        if (first < 0) {
            addHash(hash, section);
            continue;
        }
        // A later section of a name already kept is never read: it is left out.
        bool known = sameUnits(m_sections[size_t(first)], found);
        for (size_t other : m_collided)
            known = known || sameUnits(m_sections[other], found);
        if (!known)
            m_collided.push_back(section);
    }
    m_unhashed[bucket].clear();
}

qsizetype EditorProfile::firstWithHash(quint32 hash) const
{
    if (m_firstOfHash.empty())
        return -1;
    const size_t mask = m_firstOfHash.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        const auto &[slotHash, section] = m_firstOfHash[i];
        if (section == 0)
            return -1;
        if (slotHash == hash)
            return qsizetype(section - 1);
    }
}

void EditorProfile::addHash(quint32 hash, size_t section) const
{
    if (2 * (m_hashed + 1) > m_firstOfHash.size()) {
        std::vector<std::pair<quint32, quint32>> old(
            std::max<size_t>(64, 2 * m_firstOfHash.size()));
        old.swap(m_firstOfHash);
        m_hashed = 0;
        for (const auto &[oldHash, oldSection] : old) {
            if (oldSection != 0)
                addHash(oldHash, oldSection - 1);
        }
    }
    const size_t mask = m_firstOfHash.size() - 1;
    size_t i = size_t(hash) & mask;
    while (m_firstOfHash[i].second != 0)
        i = (i + 1) & mask;
    m_firstOfHash[i] = {hash, quint32(section + 1)};
    ++m_hashed;
}

const EditorProfile::Section &EditorProfile::withEnd(size_t section) const
{
    while (m_sections[section].bodyEnd < 0 && scanOn()) {
    }
    return m_sections[section];
}

qsizetype EditorProfile::findUnit(char16_t c, qsizetype from, qsizetype to) const
{
    if (from >= to)
        return to;
    const char *units = m_bytes.constData() + m_offset;
    if (m_width == 1) {
        const void *found = std::memchr(units + from, int(c), size_t(to - from));
        return found ? static_cast<const char *>(found) - units : to;
    }
    for (qsizetype i = from; i < to; ++i) {
        if (unit(i) == c)
            return i;
    }
    return to;
}

namespace
{

// The line ends and the "=" among a block of bytes, as bit masks whose lowest set bit, shifted
// right by MarkShift, is the first one's place in the block (a higher bit may be wrong).
struct Marks {
    quint64 ends;
    quint64 equals;
};

#if defined(__SSE2__)

constexpr qsizetype BlockSize = 16;
constexpr int MarkShift = 0;

Marks marksAt(const char *bytes)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
    return {quint16(_mm_movemask_epi8(ends)),
            quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('='))))};
}

// The "[" in the block at bytes that a byte at or below ' ' stands before (bytes[-1] is read).
quint64 bracketsAt(const uchar *bytes)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes - 1));
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i low = _mm_cmpeq_epi8(_mm_max_epu8(before, space), space);
    return quint16(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('[')), low)));
}

#else

constexpr qsizetype BlockSize = 8;
constexpr int MarkShift = 3;
constexpr quint64 EveryByte = 0x0101010101010101ULL;

// The bytes of word that are c, each marked by its high bit; a borrow may mark a byte above
// the first one, never one below it.
quint64 marksOf(quint64 word, uchar c)
{
    const quint64 x = word ^ (EveryByte * c);
    return (x - EveryByte) & ~x & (EveryByte << 7);
}

Marks marksAt(const char *bytes)
{
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    word = qFromLittleEndian(word);
    return {marksOf(word, '\n') | marksOf(word, '\r'), marksOf(word, '=')};
}

#endif

int firstMarked(quint64 marks)
{
    return std::countr_zero(marks) >> MarkShift;
}

} // namespace

qsizetype EditorProfile::findBracket(qsizetype from) const
{
    if (m_width == 1) {
        const auto *units = reinterpret_cast<const uchar *>(m_bytes.constData() + m_offset);
#if defined(__SSE2__)
        // The next header is mostly a few lines on (sections of a key or two): the bytes just
        // after from are looked at before the long search.
        for (int block = 0; block < 2 && from >= 1 && from + BlockSize <= m_units; ++block) {
            if (const quint64 brackets = bracketsAt(units + from))
                return from + firstMarked(brackets);
            from += BlockSize;
        }
#endif
        return ByteScan::nextAfterLow(units, from, m_units, '[', '[');
    }
    for (qsizetype i = from; i < m_units; ++i) {
        if (unit(i) == u'[' && (i == 0 || unit(i - 1).unicode() <= u' '))
            return i;
    }
    return m_units;
}

EditorProfile::Line EditorProfile::lineAt(qsizetype start) const
{
    // Most lines are short: their bytes are looked at a block at a time; a long one's through
    // memchr.
    constexpr qsizetype Short = 64;
    if (m_width == 1) {
        const char *units = m_bytes.constData() + m_offset;
        auto ending = [&](qsizetype end, qsizetype equals) {
            qsizetype next = end;
            if (next < m_units)
                next +=
                    units[next] == '\r' && next + 1 < m_units && units[next + 1] == '\n' ? 2 : 1;
            return Line{start, end, next, equals};
        };
        const qsizetype stop = std::min(m_units, start + Short);
        qsizetype equals = -1;
        qsizetype i = start;
        for (; i + BlockSize <= stop; i += BlockSize) {
            const Marks marks = marksAt(units + i);
            const int end = marks.ends ? firstMarked(marks.ends) : int(BlockSize);
            if (equals < 0 && marks.equals && firstMarked(marks.equals) < end)
                equals = i + firstMarked(marks.equals);
            if (marks.ends)
                return ending(i + end, equals);
        }
        for (; i < stop; ++i) {
            if (units[i] == '\n' || units[i] == '\r')
                return ending(i, equals);
            if (units[i] == '=' && equals < 0)
                equals = i;
        }
        if (i == m_units)
            return ending(i, equals);
    }
    Line line;
    line.start = start;
    line.end = findUnit(u'\n', start, m_units);
    line.end = findUnit(u'\r', start, line.end);
    const qsizetype equals = findUnit(u'=', start, line.end);
    line.equals = equals < line.end ? equals : -1;
    line.next = line.end;
    if (line.next < m_units)
        line.next +=
            unit(line.next) == u'\r' && line.next + 1 < m_units && unit(line.next + 1) == u'\n'
                ? 2
                : 1;
    return line;
}

template <typename Visit>
void EditorProfile::forEachLine(qsizetype from, qsizetype to, Visit visit) const
{
    while (from < to) {
        const Line line = lineAt(from);
        if (visit(line))
            return;
        from = line.next;
    }
}

template <typename Visit> void EditorProfile::forEachBracket(qsizetype from, Visit visit) const
{
    while (from < m_units) {
        const qsizetype at = findBracket(from);
        if (at == m_units)
            return;
        qsizetype before = at;
        while (before > 0 && isBlank(unit(before - 1)))
            --before;
        if (before == 0 || unit(before - 1) == u'\r' || unit(before - 1) == u'\n')
            from = std::max(visit(at), at + 1);
        else
            from = at + 1;
    }
}

bool EditorProfile::isSectionLine(const Line &line) const
{
    // "[" … "]", longer than two, without "=". In code page 932 a "]" byte after one of 0x80 or
    // above may end a double-byte character: the line is decoded to tell.
    if (line.end - line.start <= 2 || line.equals >= 0 || unit(line.start) != u'[' ||
        unit(line.end - 1) != u']')
        return false;
    return m_width == 2 || unit(line.end - 2).unicode() < 0x80 ||
           text(line.start, line.end).endsWith(u']');
}

QString EditorProfile::text(qsizetype from, qsizetype to) const
{
    return TextEncodingRules::decode(
        m_encoding,
        QByteArrayView(m_bytes).sliced(m_offset + from * m_width, (to - from) * m_width));
}

bool EditorProfile::unitsEqual(qsizetype from, qsizetype to, QStringView ascii) const
{
    // A key of ASCII units only is that text in every encoding read here; one with any other
    // unit is not (a code page 932 lead byte is never ASCII).
    if (to - from != ascii.size())
        return false;
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        if (unit(from + i) != ascii[i])
            return false;
    }
    return true;
}

const EditorProfile::Section *EditorProfile::find(QStringView section) const
{
    const bool ascii =
        std::all_of(section.begin(), section.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii || m_width == 2) {
        // Compared decoded, among every section.
        while (scanOn()) {
        }
        for (size_t i = 0; i < m_sections.size(); ++i) {
            if (text(m_sections[i].nameStart, m_sections[i].nameEnd) == section)
                return &withEnd(i);
        }
        return nullptr;
    }
    const quint32 hash =
        nameHash(section.size(), [&](qsizetype i) { return section[i].unicode(); });
    // Only the sections of names of this length are hashed; those of other lengths wait.
    const size_t bucket = bucketOf(section.size());
    size_t checked = 0; // the collided sections looked at
    for (;;) {
        hashBucket(bucket);
        const qsizetype first = firstWithHash(hash);
        if (first >= 0 && sameName(m_sections[size_t(first)], section))
            return &withEnd(size_t(first));
        for (; checked < m_collided.size(); ++checked) {
            if (sameName(m_sections[m_collided[checked]], section))
                return &withEnd(m_collided[checked]);
        }
        // Only a section of a name of this length can be the one.
        do {
            if (!scanOn())
                return nullptr;
        } while (m_unhashed[bucket].empty());
    }
}

bool EditorProfile::hasSection(QStringView section) const
{
    return find(section) != nullptr;
}

std::optional<QString> EditorProfile::value(QStringView section, QStringView key) const
{
    const Section *s = find(section);
    if (!s)
        return std::nullopt;
    const bool ascii =
        !key.isEmpty() && !key.contains(u'=') &&
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && m_width == 1) {
        // The first "key=" at a line's start: the bytes are the key's in either encoding, and
        // such a line is an entry of that key (a key holds no "="). Only the key's first byte
        // with a line end or a blank before it is compared further, found many bytes at a time.
        const QByteArray pattern = key.toLatin1() + '=';
        const auto *units = reinterpret_cast<const uchar *>(m_bytes.constData() + m_offset);
        const uchar first = uchar(pattern[0]);
        const qsizetype last = s->bodyEnd - pattern.size(); // where a whole one can start
        for (qsizetype at = s->body;
             (at = ByteScan::nextAfterLow(units, at, s->bodyEnd, first, first)) <= last; ++at) {
            if ((at == s->body || units[at - 1] == '\n' || units[at - 1] == '\r') &&
                std::memcmp(units + at, pattern.constData(), size_t(pattern.size())) == 0)
                return text(at + pattern.size(), lineAt(at).end);
        }
        return std::nullopt;
    }
    std::optional<QString> found;
    forEachLine(s->body, s->bodyEnd, [&](const Line &line) {
        if (line.equals < 0)
            return false;
        if (ascii ? unitsEqual(line.start, line.equals, key)
                  : text(line.start, line.equals) == key)
            found = text(line.equals + 1, line.end);
        return found.has_value();
    });
    return found;
}

void EditorProfile::visitEntries(
    QStringView section, QStringView keyStart,
    const std::function<void(const QString &key, const QString &value)> &visit) const
{
    const Section *s = find(section);
    if (!s)
        return;
    forEachLine(s->body, s->bodyEnd, [&](const Line &line) {
        if (line.equals < 0)
            return false;
        qsizetype at = line.start;
        while (at < line.equals && isBlank(unit(at)))
            ++at;
        if (line.equals - at < keyStart.size())
            return false;
        bool starts = true;
        for (qsizetype i = 0; i < keyStart.size() && starts; ++i)
            starts = folded(unit(at + i).unicode()) == folded(keyStart[i].unicode());
        if (starts)
            visit(text(line.start, line.equals), text(line.equals + 1, line.end));
        return false;
    });
}

QStringList EditorProfile::nearSectionLines(QStringView section) const
{
    QStringList lines;
    const Section *first = find(section);
    auto visit = [&](qsizetype at) {
        qsizetype start = at;
        while (start > 0 && unit(start - 1) != u'\r' && unit(start - 1) != u'\n')
            --start;
        const Line line = lineAt(start);
        if (line.equals < 0 && (!first || first->header != line.start) && namesNear(line, section))
            lines << text(line.start, line.end);
        return line.next;
    };
    // The lines that start, but for blanks, with "[" are those the lookups' scan has passed
    // (the section lines and the others, each list in file order), then those after it.
    size_t nextSection = 0, nextOther = 0;
    while (nextSection < m_sections.size() || nextOther < m_otherBracketLines.size()) {
        const bool header = nextOther == m_otherBracketLines.size() ||
                            (nextSection < m_sections.size() &&
                             m_sections[nextSection].header < m_otherBracketLines[nextOther]);
        visit(header ? m_sections[nextSection++].header : m_otherBracketLines[nextOther++]);
    }
    forEachBracket(m_scanned ? m_units : m_scanFrom, visit);
    return lines;
}

bool EditorProfile::namesNear(const Line &line, QStringView section) const
{
    if (m_width == 1) {
        const auto *bytes = reinterpret_cast<const uchar *>(m_bytes.constData() + m_offset);
        return namesNear(line, section, [bytes](qsizetype i) { return char16_t(bytes[i]); });
    }
    return namesNear(line, section, [this](qsizetype i) { return unit(i).unicode(); });
}

template <typename Unit>
bool EditorProfile::namesNear(const Line &line, QStringView section, Unit unitAt) const
{
    char16_t any = 0;
    for (qsizetype i = line.start; i < line.end; ++i)
        any |= unitAt(i);
    if (any >= 0x80) {
        const QString whole = text(line.start, line.end);
        const QStringView trimmed = QStringView(whole).trimmed();
        const qsizetype close = trimmed.indexOf(u']');
        return close > 0 && equalsFolded(trimmed.sliced(1, close - 1).trimmed(), section);
    }
    // ASCII units are their own text in every encoding read here: the line is trimmed and
    // compared as it stands, without being decoded (most lines a scan passes are no match).
    auto space = [&](qsizetype i) {
        const char16_t c = unitAt(i);
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    };
    qsizetype from = line.start, to = line.end;
    while (from < to && space(from))
        ++from;
    while (to > from && space(to - 1))
        --to;
    qsizetype close = from;
    while (close < to && unitAt(close) != u']')
        ++close;
    if (close == to || close == from)
        return false;
    qsizetype nameFrom = from + 1, nameTo = close;
    while (nameFrom < nameTo && space(nameFrom))
        ++nameFrom;
    while (nameTo > nameFrom && space(nameTo - 1))
        --nameTo;
    if (nameTo - nameFrom != section.size())
        return false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (folded(unitAt(nameFrom + i)) != folded(section[i].unicode()))
            return false;
    }
    return true;
}

QByteArray EditorProfile::written(const IniDocument &document,
                                  const QList<IniSectionEntries> &sections)
{
    const EditorProfile p(document);
    const TextEncoding encoding = p.m_encoding;
    auto encoded = [&](const QString &text, FailureReason::Code code, const QString &name) {
        std::optional<QByteArray> bytes = TextEncodingRules::encode(encoding, text);
        if (!bytes) {
            FailureReason reason = FailureReason::named(code, name);
            reason.encoding = TextEncodingRules::displayName(encoding);
            throw ProfileError(ProfileError::Kind::BadText, reason);
        }
        return *bytes;
    };
    using Code = FailureReason::Code;

    // Each section's entries, a section named twice once with both lists: a later value of a
    // key replaces the earlier one where it stands. One list given to many sections (a write
    // into every type) is checked and prepared once.
    struct Prepared {
        QList<IniEntry> entries;
        QList<QByteArray> lines; // key=value, encoded, for a line of its own
        QList<QByteArray> values;
        QHash<QString, qsizetype> byKey;
        QHash<QByteArray, qsizetype> byBytes; // by the key's bytes, in a file of byte units
        QList<QByteArray> keys;               // encoded
        // A line's key is decoded only when its first unit and length are a key's of the list
        // (a type's section holds far more keys than its colours).
        std::array<bool, 128> firstUnits{};
        std::array<bool, 64> lengths{};
        QList<char16_t> starts; // the first units of the keys, each once
        bool decodeEvery = false;
    };
    std::vector<std::unique_ptr<Prepared>> prepared;
    std::map<const IniEntry *, const Prepared *> preparedFor;
    auto check = [&](const IniEntry &entry) {
        const QString &key = entry.first;
        if (hasBreak(key))
            refuse(Code::KeyNameBreak, key);
        if (key.isEmpty() || key.contains(u'=') || key.startsWith(u';') ||
            key.startsWith(QStringLiteral("//")))
            refuse(Code::KeyNameRefused, key);
        if (hasBreak(entry.second))
            refuse(Code::ValueBreak, key);
    };
    struct Planned {
        QString name;
        const Prepared *entries;
    };
    QList<Planned> planned;
    QHash<QString, qsizetype> byName;
    for (const IniSectionEntries &s : sections) {
        // "[" name "]" is read back as that name by both of the editor's readers.
        if (hasBreak(s.section))
            refuse(Code::SectionNameBreak, s.section);
        if (s.section.isEmpty() || s.section.contains(u'=') || s.section.contains(u']'))
            refuse(Code::SectionNameRefused, s.section);
        const auto twice = byName.constFind(s.section);
        const Prepared *earlier = twice == byName.cend() ? nullptr : planned[*twice].entries;
        const auto same = preparedFor.find(s.entries.constData());
        if (!earlier && same != preparedFor.end() && !s.entries.isEmpty()) {
            byName.insert(s.section, planned.size());
            planned.append(Planned{s.section, same->second});
            continue;
        }
        auto made = std::make_unique<Prepared>();
        if (earlier) {
            made->entries = earlier->entries;
            made->byKey = earlier->byKey;
        }
        for (const IniEntry &entry : s.entries) {
            check(entry);
            const auto slot = made->byKey.constFind(entry.first);
            if (slot == made->byKey.cend()) {
                made->byKey.insert(entry.first, made->entries.size());
                made->entries.append(entry);
            } else {
                made->entries[*slot].second = entry.second;
            }
        }
        if (!earlier && !s.entries.isEmpty())
            preparedFor.emplace(s.entries.constData(), made.get());
        if (earlier)
            planned[*twice].entries = made.get();
        else {
            byName.insert(s.section, planned.size());
            planned.append(Planned{s.section, made.get()});
        }
        prepared.push_back(std::move(made));
    }

    // The file's own line end (its first), CR LF in a file without one.
    QString lineEnd = QStringLiteral("\r\n");
    p.forEachLine(0, p.m_units, [&](const Line &line) {
        if (line.next > line.end)
            lineEnd = p.text(line.end, line.next);
        return true;
    });
    const QByteArray lineEndBytes = encoded(lineEnd, Code::ValueNotEncodable, lineEnd);
    const QByteArray equals = encoded(QStringLiteral("="), Code::ValueNotEncodable, {});
    for (const std::unique_ptr<Prepared> &list : prepared) {
        for (const IniEntry &entry : list->entries) {
            list->values.append(encoded(entry.second, Code::ValueNotEncodable, entry.first));
            const QByteArray key = encoded(entry.first, Code::KeyNameNotEncodable, entry.first);
            if (p.m_width == 1)
                list->byBytes.insert(key, list->byBytes.size());
            list->keys.append(key);
            list->lines.append(key + equals + list->values.back() + lineEndBytes);
            const char16_t first = entry.first[0].unicode();
            list->decodeEvery = list->decodeEvery || first >= 128 || entry.first.size() >= 64;
            if (!list->decodeEvery) {
                if (!list->firstUnits[first])
                    list->starts.append(first);
                list->firstUnits[first] = true;
                list->lengths[size_t(entry.first.size())] = true;
            }
        }
    }
    auto byteAt = [&](qsizetype unit) { return p.m_offset + unit * p.m_width; };
    bool endsLine =
        p.m_units == 0 || p.unit(p.m_units - 1) == u'\r' || p.unit(p.m_units - 1) == u'\n';

    // An edit points at its bytes (a value of a list, or one of added): a write into every
    // type makes thousands of them, and a copy of a QByteArray costs an atomic count each way.
    struct Edit {
        qsizetype at;
        qsizetype remove;
        const QByteArray *insert;
    };
    std::vector<Edit> edits;
    std::deque<QByteArray> addedLines; // the lines added after a section's last key line
    QByteArray appended;
    // The entry each key line of the last section of the same list held, in line order.
    std::vector<qsizetype> lastOrder;
    const Prepared *lastOrderOf = nullptr;
    for (const Planned &planning : planned) {
        const Prepared &s = *planning.entries;
        const Section *found = p.find(planning.name);
        if (!found) {
            appended += encoded(u'[' + planning.name + u']', Code::SectionNameNotEncodable,
                                planning.name) +
                        lineEndBytes;
            for (const QByteArray &line : s.lines)
                appended += line;
            continue;
        }
        std::vector<bool> placed(size_t(s.entries.size()), false);
        if (&s != lastOrderOf) {
            lastOrder.clear();
            lastOrderOf = &s;
        }
        std::vector<qsizetype> order;
        order.reserve(lastOrder.size());
        qsizetype insertAt = found->body; // after the section's last key line
        auto place = [&](const Line &line) {
            if (line.equals < 0)
                return;
            const qsizetype length = line.equals - line.start;
            if (!s.decodeEvery && (length >= 64 || !s.lengths[size_t(length)] ||
                                   p.unit(line.start).unicode() >= 128 ||
                                   !s.firstUnits[p.unit(line.start).unicode()]))
                return;
            qsizetype slot = -1;
            if (p.m_width == 1) {
                // The sections a list goes to mostly hold its keys in one order (the types of
                // sakura.ini do): a line is first compared with the key at its place in the
                // last section, and looked up by its own bytes only when it differs.
                const char *key = p.m_bytes.constData() + p.m_offset + line.start;
                const qsizetype place = qsizetype(order.size());
                const qsizetype guess =
                    place < qsizetype(lastOrder.size()) ? lastOrder[size_t(place)] : -1;
                if (guess >= 0 && s.keys[guess].size() == length &&
                    std::memcmp(s.keys[guess].constData(), key, size_t(length)) == 0)
                    slot = guess;
                else
                    slot = s.byBytes.value(QByteArray::fromRawData(key, length), -1);
                order.push_back(slot);
            } else {
                slot = s.byKey.value(p.text(line.start, line.equals), -1);
            }
            // A later line of a key is never read by the editor: only the first is written.
            if (slot < 0 || placed[size_t(slot)])
                return;
            placed[size_t(slot)] = true;
            const qsizetype at = byteAt(line.equals + 1);
            const qsizetype remove = byteAt(line.end) - at;
            const QByteArray &value = s.values[slot];
            if (remove != value.size() ||
                std::memcmp(p.m_bytes.constData() + at, value.constData(), size_t(remove)) != 0)
                edits.push_back(Edit{at, remove, &value});
        };
        if (p.m_width == 1 && !s.decodeEvery && s.starts.size() <= 2) {
            // Only the lines that start as a key of the list are looked at, found many bytes
            // at a time; the last key line is the one of the section's last "=".
            const auto *units =
                reinterpret_cast<const uchar *>(p.m_bytes.constData() + p.m_offset);
            const uchar a = uchar(s.starts.value(0)),
                        b = uchar(s.starts.value(1, s.starts.value(0)));
            for (qsizetype i = found->body; i < found->bodyEnd;) {
                // i starts a line: the one after a key line mostly holds the next key.
                if (units[i] != a && units[i] != b)
                    i = ByteScan::nextAfterLow(units, i, found->bodyEnd, a, b);
                if (i >= found->bodyEnd)
                    break;
                if (i > found->body && units[i - 1] != '\r' && units[i - 1] != '\n') {
                    ++i;
                    continue;
                }
                const Line line = p.lineAt(i);
                place(line);
                i = line.next;
            }
            qsizetype lastEquals = found->bodyEnd - 1; // looked for from the end: it is near it
            while (lastEquals >= found->body && units[lastEquals] != '=')
                --lastEquals;
            if (lastEquals >= found->body) {
                qsizetype start = lastEquals;
                while (start > found->body && units[start - 1] != '\r' && units[start - 1] != '\n')
                    --start;
                insertAt = p.lineAt(start).next;
            }
        } else {
            p.forEachLine(found->body, found->bodyEnd, [&](const Line &line) {
                if (line.equals >= 0)
                    insertAt = line.next;
                place(line);
                return false;
            });
        }
        lastOrder = std::move(order);
        QByteArray added;
        for (qsizetype i = 0; i < s.entries.size(); ++i) {
            if (!placed[size_t(i)])
                added += s.lines[i];
        }
        if (added.isEmpty())
            continue;
        if (insertAt == p.m_units && !endsLine) {
            added.prepend(lineEndBytes);
            endsLine = true;
        }
        addedLines.push_back(std::move(added));
        edits.push_back(Edit{byteAt(insertAt), 0, &addedLines.back()});
    }
    if (!appended.isEmpty()) {
        if (!endsLine)
            appended.prepend(lineEndBytes);
        edits.push_back(Edit{byteAt(p.m_units), 0, &appended});
    }
    if (edits.empty())
        return p.m_bytes;
    // Mostly made in file order already: the sections are written in it.
    auto before = [](const Edit &a, const Edit &b) { return a.at < b.at; };
    if (!std::is_sorted(edits.begin(), edits.end(), before))
        std::stable_sort(edits.begin(), edits.end(), before);
    qsizetype size = p.m_bytes.size();
    for (const Edit &edit : edits)
        size += edit.insert->size() - edit.remove;
    // Copied straight into a buffer of the new size: a write into every type makes thousands
    // of edits.
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    auto copy = [&](const char *bytes, qsizetype length) {
        if (length > 0)
            std::memcpy(to, bytes, size_t(length));
        to += length;
    };
    qsizetype from = 0;
    for (const Edit &edit : edits) {
        copy(p.m_bytes.constData() + from, edit.at - from);
        copy(edit.insert->constData(), edit.insert->size());
        from = edit.at + edit.remove;
    }
    copy(p.m_bytes.constData() + from, p.m_bytes.size() - from);
    return out;
}

} // namespace pigmara
