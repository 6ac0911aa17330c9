#include "session/colorsession.h"

#include "editor/colorfile.h"
#include "editor/fileplaces.h"
#include "editor/settingswrite.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"
#include "theme/themes.h"

namespace pigmara
{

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

// A write of the whole colours: nothing to merge, nothing to ask.
WriteResult wholeWritten()
{
    WriteResult result;
    result.written = true;
    return result;
}

ChangedWrite::BothChanged changedWriteHow(ColorSession::BothChanged how)
{
    return how == ColorSession::BothChanged::WriteOurs ? ChangedWrite::BothChanged::WriteOurs
                                                       : ChangedWrite::BothChanged::Refuse;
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
    const VsCodeColors::Scheme scheme = Themes::fromFile(path);
    return LoadedColors{VsCodeColors::table(scheme),
                        ColorSource::vsCodeTheme(path, scheme.themeName),
                        {},
                        false,
                        scheme.lowContrast};
}

void ColorSession::take(const LoadedColors &loaded)
{
    const ColorSource::Kind kind = loaded.source.kind();
    // A type's or a theme's colours over colours already here are a change like an edit;
    // opening a colour file starts again.
    const bool change = hasColors() && kind != ColorSource::Kind::ColorFile;
    State before{m_colors, m_baseline, m_source};
    m_colors = loaded.table;
    m_source = loaded.source;
    takeColorsAsBaseline();
    if (m_source.kind() == ColorSource::Kind::VsCodeTheme) {
        m_baseline = ColorTable();
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            m_baseline.setPresent(n, false);
    }
    if (change) {
        push(Step{{kind == ColorSource::Kind::SettingsType ? ColorChange::Kind::LoadType
                                                           : ColorChange::Kind::LoadTheme,
                   0},
                  {},
                  std::move(before)});
    } else {
        m_history.clear();
        m_done = 0;
    }
}

QString ColorSession::fileNamed(const QString &path)
{
    return FilePlaces::nameOnDisk(path);
}

bool ColorSession::fileExists(const QString &path)
{
    return FilePlaces::exists(path);
}

bool ColorSession::isReadOnly(const QString &path)
{
    return FilePlaces::isReadOnly(path);
}

bool ColorSession::sourceIsReadOnly() const
{
    return m_source.isColorFile() && isReadOnly(m_source.path());
}

QList<KeptWrites::KeptWrite> ColorSession::keptWrites()
{
    return KeptWrites::list();
}

PutBack::Result ColorSession::putBack(const KeptWrites::KeptWrite &kept, BothChanged how)
{
    return PutBack::putBack(kept, changedWriteHow(how));
}

QStringList ColorSession::takePutBackFiles()
{
    return FilePlaces::takePutBackFiles();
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
    apply(next, {ColorChange::Kind::Store, n});
    requireColors(record);
}

void ColorSession::unify(Field field, const QString &colorText)
{
    QString ColorRec::*const member =
        field == Field::FontColor ? &ColorRec::FontColor : &ColorRec::BackColor;
    const ColorChange change{field == Field::FontColor ? ColorChange::Kind::UnifyFontColor
                                                       : ColorChange::Kind::UnifyBackColor,
                             0};
    ColorTable next = m_colors;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        if (ColorItems::isLater(n) && !next.isPresent(n))
            continue; // a later item the colours lack is not listed
        const ColorItems::Ignored ignored = ColorItems::ignored(n);
        if (field == Field::FontColor ? ignored.text : ignored.back)
            continue; // a colour the editor does not use keeps the file's own text
        next(n).*member = colorText;
        next.setPresent(n, true); // as the editor will show it: it joins the file
        try {
            requireColors(next(n));
        } catch (const TypeError &) {
            apply(next, change); // the items up to this one keep the new text
            throw;
        }
    }
    apply(next, change);
}

WriteResult ColorSession::overwrite(BothChanged how)
{
    if (!m_source.isColorFile())
        return {};
    const QString &path = m_source.path();
    ChangedWrite::Result result =
        ChangedWrite::write({path, ColorFile::Section, Failure::Command::OverwriteColorFile},
                            m_colors, changedWriteHow(how));
    if (!result.fileFound) {
        ColorFile::overwrite(path, m_colors); // made again, holding the whole scheme
        m_colors.takeValueTextsAsSource();
        takeColorsAsBaseline();
        return wholeWritten();
    }
    return tookWrite(std::move(result));
}

WriteResult ColorSession::saveAs(const QString &path, BothChanged how)
{
    if (m_source.isColorFile() && FilePlaces::sameFile(path, m_source.path())) {
        ChangedWrite::Result result =
            ChangedWrite::write({path, ColorFile::Section, Failure::Command::SaveColorFile},
                                m_colors, changedWriteHow(how));
        if (result.fileFound) {
            const WriteResult written = tookWrite(std::move(result));
            if (written.written)
                m_source = ColorSource::colorFile(path);
            return written;
        }
    }
    ColorFile::saveAs(path, m_colors);
    m_source = ColorSource::colorFile(path); // the overwrite writes here from now on
    m_colors.takeValueTextsAsSource();
    takeColorsAsBaseline();
    return wholeWritten();
}

WriteResult ColorSession::writeType(int t, BothChanged how)
{
    const bool ownType = m_source.kind() == ColorSource::Kind::SettingsType &&
                         m_source.path() == m_settingsFile && m_source.type() == t;
    if (ownType) {
        ChangedWrite::Result result =
            SettingsWrite::writeBack(m_settingsFile, t, m_colors, changedWriteHow(how));
        if (result.fileFound)
            return tookWrite(std::move(result));
    }
    // Into another type, or a sakura.ini that is not there (refused).
    if (!TypeSettings::isTypeNumber(t))
        throw RangeError(FailureReason::outOfRange(FailureReason::Code::TypeOutOfRange, t,
                                                   TypeSettings::MaxCount));
    SettingsWrite::writeType(m_settingsFile, t, m_colors);
    if (ownType)
        m_colors.takeValueTextsAsSource();
    takeColorsAsBaseline(); // the type holds them now, and loading its colours gives them back
    return wholeWritten();
}

void ColorSession::writeAllTypes()
{
    const int count = int(m_typeNames.size());
    if (count < 1 || count > TypeSettings::MaxCount)
        throw RangeError(FailureReason::outOfRange(FailureReason::Code::TypeCountOutOfRange, count,
                                                   TypeSettings::MaxCount));
    SettingsWrite::writeTypes(m_settingsFile, count, m_colors);
    if (m_source.kind() == ColorSource::Kind::SettingsType && m_source.path() == m_settingsFile &&
        m_source.type() < count)
        m_colors.takeValueTextsAsSource(); // their own type holds them as written
    takeColorsAsBaseline();
}

WriteResult ColorSession::tookWrite(ChangedWrite::Result result)
{
    if (!result.written)
        return {false, std::move(result.bothChanged), std::move(result.bothSides), {}};
    m_colors = std::move(*result.written);
    takeColorsAsBaseline();
    // What the file still holds of them is what was last written: they stay unwritten.
    for (const ChangedWrite::BothSides &kept : result.keptInFile) {
        m_baseline(kept.item) = kept.there;
        m_baseline.setPresent(kept.item, true);
    }
    return {true, std::move(result.bothChanged), std::move(result.bothSides),
            std::move(result.keptInFile)};
}

std::optional<ColorChange> ColorSession::nextUndo() const
{
    if (m_done == 0)
        return std::nullopt;
    return m_history[m_done - 1].change;
}

std::optional<ColorChange> ColorSession::nextRedo() const
{
    if (m_done == m_history.size())
        return std::nullopt;
    return m_history[m_done].change;
}

void ColorSession::undo()
{
    if (m_done == 0)
        return;
    Step &step = m_history[--m_done];
    if (step.other) {
        swapState(step);
        return;
    }
    for (const ItemChange &item : step.items) {
        m_colors(item.n) = item.before.record;
        m_colors.setPresent(item.n, item.before.present);
    }
}

void ColorSession::redo()
{
    if (m_done == m_history.size())
        return;
    Step &step = m_history[m_done++];
    if (step.other) {
        swapState(step);
        return;
    }
    for (const ItemChange &item : step.items) {
        m_colors(item.n) = item.after.record;
        m_colors.setPresent(item.n, item.after.present);
    }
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

void ColorSession::apply(const ColorTable &next, ColorChange change)
{
    Step step{change, {}, std::nullopt};
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const ItemState before{m_colors(n), m_colors.isPresent(n)};
        const ItemState after{next(n), next.isPresent(n)};
        if (before != after)
            step.items.append({n, before, after});
    }
    if (step.items.isEmpty())
        return; // nothing changed: nothing to undo
    m_colors = next;
    push(std::move(step));
}

void ColorSession::push(Step step)
{
    m_history.resize(m_done); // what could be redone is gone
    m_history.push_back(std::move(step));
    m_done = m_history.size();
}

void ColorSession::swapState(Step &step)
{
    State now{std::move(m_colors), std::move(m_baseline), std::move(m_source)};
    m_colors = std::move(step.other->colors);
    m_baseline = std::move(step.other->baseline);
    m_source = std::move(step.other->source);
    step.other = std::move(now);
}

void ColorSession::takeColorsAsBaseline()
{
    m_baseline = m_colors;
}

} // namespace pigmara
