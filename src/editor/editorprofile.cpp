#include "editor/editorprofile.h"

#include "platform/profileerror.h"

#include <QHash>

#include <algorithm>
#include <cstring>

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
    qsizetype i = 0;
    while (i < m_units) {
        Line line;
        line.start = i;
        for (; i < m_units; ++i) {
            const QChar c = unit(i);
            if (c == u'\r' || c == u'\n')
                break;
            if (c == u'=' && line.equals < 0)
                line.equals = i;
        }
        line.end = i;
        if (i < m_units)
            i += unit(i) == u'\r' && i + 1 < m_units && unit(i + 1) == u'\n' ? 2 : 1;
        line.next = i;
        const qsizetype index = qsizetype(m_lines.size());
        m_lines.push_back(line);
        // A section line: "[" … "]", longer than two, without "="; its last character decoded,
        // since in code page 932 a "]" byte may end a double-byte character.
        if (line.end - line.start > 2 && line.equals < 0 && unit(line.start) == u'[' &&
            unit(line.end - 1) == u']') {
            const QString whole = text(line.start, line.end);
            if (whole.endsWith(u']')) {
                if (!m_sections.empty())
                    m_sections.back().endLine = index;
                m_sections.push_back(
                    Section{whole.mid(1, whole.size() - 2), index, index + 1, index + 1});
            }
        }
    }
    if (!m_sections.empty())
        m_sections.back().endLine = qsizetype(m_lines.size());
}

QChar EditorProfile::unit(qsizetype i) const
{
    const char *at = m_bytes.constData() + m_offset + i * m_width;
    if (m_width == 1)
        return QChar(char16_t(uchar(at[0])));
    return QChar(char16_t(uchar(at[0]) | uchar(at[1]) << 8));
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
    for (const Section &s : m_sections) {
        if (s.name == section)
            return &s;
    }
    return nullptr;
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
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; });
    for (qsizetype l = s->firstLine; l < s->endLine; ++l) {
        const Line &line = m_lines[size_t(l)];
        if (line.equals < 0)
            continue;
        if (ascii ? unitsEqual(line.start, line.equals, key)
                  : text(line.start, line.equals) == key)
            return text(line.equals + 1, line.end);
    }
    return std::nullopt;
}

void EditorProfile::visitEntries(
    QStringView section, QStringView keyStart,
    const std::function<void(const QString &key, const QString &value)> &visit) const
{
    const Section *s = find(section);
    if (!s)
        return;
    for (qsizetype l = s->firstLine; l < s->endLine; ++l) {
        const Line &line = m_lines[size_t(l)];
        if (line.equals < 0)
            continue;
        qsizetype at = line.start;
        while (at < line.equals && isBlank(unit(at)))
            ++at;
        if (line.equals - at < keyStart.size())
            continue;
        bool starts = true;
        for (qsizetype i = 0; i < keyStart.size() && starts; ++i)
            starts = folded(unit(at + i).unicode()) == folded(keyStart[i].unicode());
        if (starts)
            visit(text(line.start, line.equals), text(line.equals + 1, line.end));
    }
}

QStringList EditorProfile::nearSectionLines(QStringView section) const
{
    QStringList lines;
    const Section *first = find(section);
    for (qsizetype l = 0; l < qsizetype(m_lines.size()); ++l) {
        const Line &line = m_lines[size_t(l)];
        if (line.equals >= 0)
            continue;
        qsizetype at = line.start;
        while (at < line.end && isBlank(unit(at)))
            ++at;
        if (at == line.end || unit(at) != u'[')
            continue;
        const QString whole = text(line.start, line.end);
        const QStringView trimmed = QStringView(whole).trimmed();
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0 || !equalsFolded(trimmed.sliced(1, close - 1).trimmed(), section))
            continue;
        const bool theOne = first && first->header == l;
        if (!theOne)
            lines << whole;
    }
    return lines;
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
    // key replaces the earlier one where it stands.
    struct Planned {
        QString name;
        QList<IniEntry> entries;
        QHash<QString, qsizetype> byKey;
    };
    QList<Planned> planned;
    QHash<QString, qsizetype> byName;
    for (const IniSectionEntries &s : sections) {
        // "[" name "]" is read back as that name by both of the editor's readers.
        if (hasBreak(s.section))
            refuse(Code::SectionNameBreak, s.section);
        if (s.section.isEmpty() || s.section.contains(u'=') || s.section.contains(u']'))
            refuse(Code::SectionNameRefused, s.section);
        if (!byName.contains(s.section)) {
            byName.insert(s.section, planned.size());
            planned.append(Planned{s.section, {}, {}});
        }
        Planned &into = planned[byName.value(s.section)];
        for (const IniEntry &entry : s.entries) {
            const QString &key = entry.first;
            if (hasBreak(key))
                refuse(Code::KeyNameBreak, key);
            if (key.isEmpty() || key.contains(u'=') || key.startsWith(u';') ||
                key.startsWith(QStringLiteral("//")))
                refuse(Code::KeyNameRefused, key);
            if (hasBreak(entry.second))
                refuse(Code::ValueBreak, key);
            const auto slot = into.byKey.constFind(key);
            if (slot == into.byKey.cend()) {
                into.byKey.insert(key, into.entries.size());
                into.entries.append(entry);
            } else {
                into.entries[*slot].second = entry.second;
            }
        }
    }

    // The file's own line end (its first), CR LF in a file without one.
    QString lineEnd = QStringLiteral("\r\n");
    for (const Line &line : p.m_lines) {
        if (line.next > line.end) {
            lineEnd = p.text(line.end, line.next);
            break;
        }
    }
    const QByteArray lineEndBytes = encoded(lineEnd, Code::ValueNotEncodable, lineEnd);
    const QByteArray equals = encoded(QStringLiteral("="), Code::ValueNotEncodable, {});
    auto byteAt = [&](qsizetype unit) { return p.m_offset + unit * p.m_width; };
    bool endsLine = p.m_lines.empty() || p.m_lines.back().next > p.m_lines.back().end;

    struct Edit {
        qsizetype at;
        qsizetype remove;
        QByteArray insert;
    };
    std::vector<Edit> edits;
    QByteArray appended;
    for (const Planned &s : planned) {
        QList<QByteArray> values;
        values.reserve(s.entries.size());
        for (const IniEntry &entry : s.entries)
            values.append(encoded(entry.second, Code::ValueNotEncodable, entry.first));
        const Section *found = p.find(s.name);
        if (!found) {
            appended += encoded(u'[' + s.name + u']', Code::SectionNameNotEncodable, s.name) +
                        lineEndBytes;
            for (qsizetype i = 0; i < s.entries.size(); ++i)
                appended +=
                    encoded(s.entries[i].first, Code::KeyNameNotEncodable, s.entries[i].first) +
                    equals + values[i] + lineEndBytes;
            continue;
        }
        std::vector<bool> placed(size_t(s.entries.size()), false);
        QHash<QString, bool> seen; // keys whose first line has passed
        qsizetype insertAt = p.m_lines[size_t(found->header)].next;
        for (qsizetype l = found->firstLine; l < found->endLine; ++l) {
            const Line &line = p.m_lines[size_t(l)];
            if (line.equals < 0)
                continue;
            insertAt = line.next;
            const QString key = p.text(line.start, line.equals);
            if (seen.contains(key))
                continue; // a later line of a key: the editor never reads it
            seen.insert(key, true);
            const auto slot = s.byKey.constFind(key);
            if (slot == s.byKey.cend())
                continue;
            placed[size_t(*slot)] = true;
            const qsizetype at = byteAt(line.equals + 1);
            const qsizetype remove = byteAt(line.end) - at;
            const QByteArray &value = values[*slot];
            if (remove != value.size() ||
                std::memcmp(p.m_bytes.constData() + at, value.constData(), size_t(remove)) != 0)
                edits.push_back(Edit{at, remove, value});
        }
        QByteArray added;
        for (qsizetype i = 0; i < s.entries.size(); ++i) {
            if (!placed[size_t(i)])
                added +=
                    encoded(s.entries[i].first, Code::KeyNameNotEncodable, s.entries[i].first) +
                    equals + values[i] + lineEndBytes;
        }
        if (added.isEmpty())
            continue;
        if (insertAt == p.m_units && !endsLine) {
            added.prepend(lineEndBytes);
            endsLine = true;
        }
        edits.push_back(Edit{byteAt(insertAt), 0, added});
    }
    if (!appended.isEmpty()) {
        if (!endsLine)
            appended.prepend(lineEndBytes);
        edits.push_back(Edit{byteAt(p.m_units), 0, appended});
    }
    if (edits.empty())
        return p.m_bytes;
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.at < b.at; });
    QByteArray out;
    qsizetype size = p.m_bytes.size();
    for (const Edit &edit : edits)
        size += edit.insert.size() - edit.remove;
    out.reserve(size);
    qsizetype from = 0;
    for (const Edit &edit : edits) {
        out.append(p.m_bytes.constData() + from, edit.at - from);
        out.append(edit.insert);
        from = edit.at + edit.remove;
    }
    out.append(p.m_bytes.constData() + from, p.m_bytes.size() - from);
    return out;
}
