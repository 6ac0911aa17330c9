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
    const qsizetype firstEnd = units.lineEnd(0);
    if (firstEnd < units.size) {
        if (units.nextLine(firstEnd) - firstEnd == 2)
            m_lineEnd = LineEnd::CrLf;
        else
            m_lineEnd = units.at(firstEnd) == '\n' ? LineEnd::Lf : LineEnd::Cr;
    }
    // Only the header lines are looked at: a '[' that is the first non-blank of its line.
    for (qsizetype open = units.findFirstOnLine(0, units.size, '[', '['); open < units.size;) {
        qsizetype lineStart = open;
        while (lineStart > 0 && units.isBlank(units.at(lineStart - 1)))
            --lineStart;
        const qsizetype contentEnd = units.lineEnd(open);
        const qsizetype next = units.nextLine(contentEnd);
        // The name runs to the first ']' (or the line's end), trimmed of blanks.
        const qsizetype nameStart = units.skipBlanks(open + 1, contentEnd);
        const qsizetype close = units.find(open + 1, contentEnd, ']');
        const qsizetype nameEnd = units.trimEnd(nameStart, close);
        if (!m_sections.isEmpty())
            m_sections.last().end = lineStart;
        m_sections.append(Section{next, units.size});
        const QByteArray name = units.folded(nameStart, qMax(nameStart, nameEnd));
        if (!m_byName.contains(name)) // the first section of a name wins
            m_byName.insert(name, m_sections.size() - 1);
        open = units.findFirstOnLine(next, units.size, '[', '[');
    }
}

const IniIndex::Section *IniIndex::find(const QByteArray &foldedName) const
{
    const auto it = m_byName.constFind(foldedName);
    return it == m_byName.cend() ? nullptr : &m_sections.at(*it);
}
