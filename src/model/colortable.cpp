/*
 * Keeps a record, a presence flag and a source text for each item in three arrays that share the
 * index n - 1. The item number is checked before it becomes an index, so a bad one throws and
 * touches nothing. No edited flag is stored: isEdited and valueText read the source text again and
 * compare it with the record. After a write, takeValueTextsAsSource renews the texts they compare
 * with.
 */
#include "model/colortable.h"

#include "model/colortext.h"
#include "model/editorvalue.h"

#include <algorithm>

namespace pigmara
{

ColorRec &ColorTable::operator()(int n)
{
    ColorItems::requireItemNumber(n);
    return m_records[std::size_t(n - 1)];
}

const ColorRec &ColorTable::operator()(int n) const
{
    ColorItems::requireItemNumber(n);
    return m_records[std::size_t(n - 1)];
}

bool ColorTable::isPresent(int n) const
{
    ColorItems::requireItemNumber(n);
    return m_present[std::size_t(n - 1)];
}

void ColorTable::setPresent(int n, bool present)
{
    ColorItems::requireItemNumber(n);
    m_present[std::size_t(n - 1)] = present;
}

int ColorTable::absentCount(int last) const
{
    ColorItems::requireItemNumber(last);
    // The end is exclusive: last = 35 counts indexes 0 to 34, items 1 to 35.
    return int(std::count(m_present.begin(), m_present.begin() + last, false));
}

bool ColorTable::hasLaterItems() const
{
    // Index 35 is item 36, the first later one.
    return std::find(m_present.begin() + ColorItems::Count, m_present.end(), true) !=
           m_present.end();
}

bool ColorTable::hasAnyItem() const
{
    return std::find(m_present.begin(), m_present.end(), true) != m_present.end();
}

const std::optional<QString> &ColorTable::sourceText(int n) const
{
    ColorItems::requireItemNumber(n);
    return m_sourceTexts[std::size_t(n - 1)];
}

void ColorTable::setSourceText(int n, const std::optional<QString> &text)
{
    ColorItems::requireItemNumber(n);
    m_sourceTexts[std::size_t(n - 1)] = text;
}

bool ColorTable::isEdited(int n) const
{
    const std::optional<QString> &source = sourceText(n);
    // Both sides are in the editor's form, so a source flag "01" equals a record flag "1".
    return !source || EditorValue::read(*source).rec != EditorValue::editorForm((*this)(n));
}

QString ColorTable::valueText(int n) const
{
    // As isEdited, with the editor's form made once for both.
    const std::optional<QString> &source = sourceText(n);
    const ColorRec form = EditorValue::editorForm((*this)(n));
    if (!source)
        return ColorText::joinValue(form);
    const EditorValue::Reading read = EditorValue::read(*source);
    // An unedited "1,0,0000FF,FFFFFF,0" goes back with its capitals, which the joined form would
    // lose.
    if (read.rec == form)
        return *source;
    // What the source holds after the fifth field (a comment, as many files have) is the
    // user's, and the editor never reads it: the edited value keeps it, blanks and all.
    return ColorText::joinValue(form) + read.ignoredTail;
}

void ColorTable::takeValueTextsAsSource()
{
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        if (isPresent(n))
            setSourceText(n, valueText(n));
    }
}

} // namespace pigmara
