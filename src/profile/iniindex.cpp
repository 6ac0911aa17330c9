#include "profile/iniindex.h"

#include "profile/iniunits.h"
#include "profile/textencoding.h"

namespace
{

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

bool IniIndex::scanOn() const
{
    if (m_scanned)
        return false;
    const bool found =
        TextEncodingRules::withUnitWidth(m_encoding, [&](auto width) { return scanOn<width>(); });
    m_scanned = !found;
    return found;
}

template <int Width> bool IniIndex::scanOn() const
{
    const auto units = unitsOf<Width>(m_bytes, m_encoding);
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
    m_sections.push_back(Section{next, units.size});
    const QByteArray name = units.folded(nameStart, qMax(nameStart, nameEnd));
    if (!m_byName.contains(name)) // the first section of a name wins
        m_byName.insert(name, qsizetype(m_sections.size()) - 1);
    m_scanFrom = next;
    return true;
}

const IniIndex::Section *IniIndex::find(const QByteArray &foldedName) const
{
    for (;;) {
        const auto it = m_byName.constFind(foldedName);
        if (it != m_byName.cend()) {
            // Its end is known once the header after it is found, or there is none.
            const qsizetype at = *it;
            while (at + 1 == qsizetype(m_sections.size()) && scanOn()) {
            }
            return &m_sections[size_t(at)];
        }
        if (!scanOn())
            return nullptr;
    }
}
