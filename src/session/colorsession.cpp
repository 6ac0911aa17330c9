#include "session/colorsession.h"

#include "editor/colorfile.h"
#include "editor/typesettings.h"
#include "editor/vscodecolors.h"
#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"
#include "profile/posixfile.h"
#include "profile/putbacknotice.h"

namespace
{

// Two records are the same settings when the editor reads them alike (" 01 " is 1, "FFFBF0"
// is "fffbf0").
bool sameSettings(const ColorRec &a, const ColorRec &b)
{
    return EditorValue::editorForm(a) == EditorValue::editorForm(b);
}

// Throws TypeError, as the label's drawing would, when a colour text is not a colour: the
// background is drawn first.
void requireColors(const ColorRec &r)
{
    ColorText::colorValue(r.BackColor);
    ColorText::colorValue(r.FontColor);
}

} // namespace

LoadedColors ColorSession::readColorFile(const QString &path)
{
    ColorFile::Opened opened = ColorFile::open(path);
    return LoadedColors{std::move(opened.table), ColorSource::colorFile(path),
                        std::move(opened.readOtherwise), opened.importRefusesHeader};
}

LoadedColors ColorSession::readType(int t) const
{
    ColorSection::Read read = TypeSettings::openColors(m_settingsFile, t);
    return LoadedColors{std::move(read.table), ColorSource::settingsType(m_settingsFile, t),
                        std::move(read.readOtherwise), false};
}

LoadedColors ColorSession::readVsCodeTheme(const QString &path)
{
    const VsCodeColors::Scheme scheme = VsCodeColors::fromFile(path);
    return LoadedColors{
        VsCodeColors::table(scheme), ColorSource::vsCodeTheme(path, scheme.themeName), {}, false};
}

void ColorSession::take(const LoadedColors &loaded)
{
    m_colors = loaded.table;
    m_source = loaded.source;
    markWritten();
    if (m_source.kind() == ColorSource::Kind::VsCodeTheme) {
        m_baseline = ColorTable();
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            m_baseline.setPresent(n, false);
    }
}

QString ColorSession::fileNamed(const QString &path)
{
    return PosixFile::nameOnDisk(path);
}

bool ColorSession::fileExists(const QString &path)
{
    return PosixFile::exists(path);
}

QStringList ColorSession::takePutBackFiles()
{
    return PutBackNotice::take();
}

QStringList ColorSession::readTypeNames(const QString &path)
{
    return TypeSettings::typeNames(path);
}

void ColorSession::takeSettings(const QString &path, const QStringList &typeNames)
{
    m_settingsFile = path;
    m_typeNames = typeNames;
}

void ColorSession::store(int n, const ColorRec &record, Store how)
{
    ColorTable next = m_colors;
    ColorRec &r = next(n); // a range error before anything changes
    const bool changed = r != record;
    r = record;
    // An item the file lacks shows the editor's default: it joins the file once edited.
    if (how == Store::AddsAbsentItem || changed)
        next.setPresent(n, true);
    apply(next);
    requireColors(record);
}

void ColorSession::unify(Field field, const QString &colorText)
{
    QString ColorRec::*const member =
        field == Field::FontColor ? &ColorRec::FontColor : &ColorRec::BackColor;
    ColorTable next = m_colors;
    for (int n = 1; n <= ColorItems::Count; ++n) {
        if (!next.isPresent(n))
            continue; // an item the file lacks stays as the editor would have it
        next(n).*member = colorText;
        try {
            requireColors(next(n));
        } catch (const TypeError &) {
            apply(next); // the items up to this one keep the new text
            throw;
        }
    }
    apply(next);
}

bool ColorSession::overwrite()
{
    if (!m_source.isColorFile())
        return false;
    ColorFile::overwrite(m_source.path(), m_colors);
    m_colors.markWritten(); // the file holds these texts now
    markWritten();
    return true;
}

void ColorSession::saveAs(const QString &path)
{
    ColorFile::saveAs(path, m_colors);
    m_source = ColorSource::colorFile(path); // the overwrite writes here from now on
    m_colors.markWritten();
    markWritten();
}

void ColorSession::writeType(int t)
{
    TypeSettings::writeType(m_settingsFile, t, m_colors);
    markWritten(); // the type holds them now, and loading its colours gives them back
}

void ColorSession::writeAllTypes()
{
    TypeSettings::writeAllTypes(m_settingsFile, int(m_typeNames.size()), m_colors);
    markWritten();
}

bool ColorSession::hasUnwrittenEdits() const
{
    if (!hasColors())
        return false; // nothing read, nothing edited
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        if (m_colors.isPresent(n) != m_baseline.isPresent(n) ||
            !sameSettings(m_colors(n), m_baseline(n)))
            return true; // an item added to a file that lacked it is an edit too
    }
    return false;
}

bool ColorSession::hasUnwrittenEdits(int n, const ColorRec &pending) const
{
    if (!hasColors())
        return false;
    return hasUnwrittenEdits() || !sameSettings(pending, m_colors(n));
}

void ColorSession::apply(const ColorTable &next)
{
    m_colors = next;
}

void ColorSession::markWritten()
{
    m_baseline = m_colors;
}
