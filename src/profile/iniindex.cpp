#include "profile/iniindex.h"

#include "profile/iniunits.h"
#include "profile/textencoding.h"

IniIndex IniIndex::build(const QByteArray &bytes, TextEncoding encoding)
{
    IniIndex index;
    const qsizetype offset = TextEncodingRules::markSize(encoding);
    TextEncodingRules::withUnitWidth(encoding, [&](auto width) {
        index.scan<width>(bytes, offset, encoding == TextEncoding::Cp932);
    });
    return index;
}

template <int Width> void IniIndex::scan(const QByteArray &bytes, qsizetype offset, bool dbcs)
{
    const auto units = IniUnits<Width>::over(bytes, offset, dbcs);
    bool lineEndSeen = false;
    qsizetype pos = 0;
    while (pos < units.size) {
        const qsizetype contentEnd = units.lineEnd(pos);
        const qsizetype next = units.nextLine(contentEnd);
        if (!lineEndSeen && contentEnd < units.size) {
            lineEndSeen = true;
            if (next - contentEnd == 2)
                m_lineEnd = LineEnd::CrLf;
            else
                m_lineEnd = units.at(contentEnd) == '\n' ? LineEnd::Lf : LineEnd::Cr;
        }
        const qsizetype first = units.skipBlanks(pos, contentEnd);
        if (first < contentEnd && units.at(first) == '[') {
            // The name runs to the first ']' (or the line's end), trimmed of blanks.
            const qsizetype nameStart = units.skipBlanks(first + 1, contentEnd);
            const qsizetype close = units.find(first + 1, contentEnd, ']');
            const qsizetype nameEnd = units.trimEnd(nameStart, close);
            if (!m_sections.isEmpty())
                m_sections.last().end = pos;
            m_sections.append(Section{next, units.size});
            const QByteArray name = units.folded(nameStart, qMax(nameStart, nameEnd));
            if (!m_byName.contains(name)) // the first section of a name wins
                m_byName.insert(name, m_sections.size() - 1);
        }
        pos = next;
    }
}

const IniIndex::Section *IniIndex::find(const QByteArray &foldedName) const
{
    const auto it = m_byName.constFind(foldedName);
    return it == m_byName.cend() ? nullptr : &m_sections.at(*it);
}
