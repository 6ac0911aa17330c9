/*
 * Undoes one kept write item by item. changedTypes compares the two kept copies once; the edit in
 * putBack then sets that difference against the bytes the file holds now and builds the sections
 * to write. SettingsWrite::replace runs the edit, which can happen again on newer content, so each
 * run starts from a fresh result. A refusal leaves the edit as an exception and reaches the caller
 * as an ordinary Result.
 */
#include "editor/putback.h"

#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "editor/settingswrite.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "platform/profileerror.h"
#include "profile/inidocument.h"

namespace pigmara
{

namespace PutBack
{
namespace
{

// Thrown out of the edit to give up the replace before any bytes are returned. It is not a
// ProfileError, so SettingsWrite::replace does not turn it into a write failure.
struct HeldBack {
};

// A type's colours as the file held them before the write and as the write left them.
struct ChangedType {
    int type;
    ColorTable before;
    ColorTable after;
};

// Types whose section is in neither copy are skipped. One differing item is enough to list a type,
// with both tables whole.
QList<ChangedType> changedTypes(const IniDocument &before, const IniDocument &after)
{
    QList<ChangedType> changed;
    for (int t = 0; t < TypeSettings::MaxCount; ++t) {
        const QString section = TypeSettings::section(t);
        if (!before.hasSection(section) && !after.hasSection(section))
            continue;
        ChangedType type{t, ColorSection::read(before, section).table,
                         ColorSection::read(after, section).table};
        for (int n = 1; n <= ColorItems::AllCount; ++n) {
            if (!ChangedWrite::sameValue(type.before.sourceText(n), type.after.sourceText(n))) {
                // The tables are moved away here, so the loop over the items must end at once.
                changed.append(std::move(type));
                break;
            }
        }
    }
    return changed;
}

} // namespace

Result putBack(const KeptWrites::KeptWrite &kept, ChangedWrite::BothChanged how)
{
    const QString &path = kept.path;
    KeptWrites::Copies copies;
    try {
        copies = KeptWrites::read(kept);
    } catch (const ProfileError &e) {
        throw EditorFileError(Failure::Command::WriteSettings, e);
    }
    const QList<ChangedType> changed =
        changedTypes(IniDocument::fromBytes(copies.before), IniDocument::fromBytes(copies.after));
    Result result;
    auto edit = [&](const QByteArray &old) {
        result = Result();
        if (old == copies.after) // untouched since: back exactly as it was
            return copies.before;
        const IniDocument document = IniDocument::fromBytes(old);
        QList<IniSectionEntries> sections;
        for (const ChangedType &type : changed) {
            const QString section = TypeSettings::section(type.type);
            const ColorTable now = ColorSection::read(document, section).table;
            QList<IniEntry> entries;
            for (int n = 1; n <= ColorItems::AllCount; ++n) {
                const std::optional<QString> &before = type.before.sourceText(n);
                const std::optional<QString> &there = now.sourceText(n);
                if (ChangedWrite::sameValue(before, type.after.sourceText(n)) ||
                    ChangedWrite::sameValue(before, there))
                    continue; // not the write's change, or back already
                const TypeItem item{type.type, {n, type.before(n), now(n), now.isPresent(n)}};
                // Say the write took an item from red to blue. Blue in the file now goes back to
                // red, red was skipped above, and green counts as changed on both sides.
                if (!ChangedWrite::sameValue(there, type.after.sourceText(n))) {
                    result.bothChanged.append(item);
                    if (how == ChangedWrite::BothChanged::Refuse)
                        continue;
                }
                if (before)
                    entries.append({ColorItems::key(n), *before});
                else
                    result.keptInFile.append(item);
            }
            if (!entries.isEmpty())
                sections.append({section, entries});
        }
        // Checked after all types are gone through, so the caller gets the full list of items to
        // ask about, and the items without a conflict are not written alone.
        if (!result.bothChanged.isEmpty() && how == ChangedWrite::BothChanged::Refuse)
            throw HeldBack();
        return SettingsWrite::written(path, document, sections);
    };
    try {
        SettingsWrite::replace(path, edit);
    } catch (const HeldBack &) {
        // Nothing was written, so only bothChanged is left to report.
        result.keptInFile.clear();
        return result;
    }
    result.written = true;
    return result;
}

} // namespace PutBack

} // namespace pigmara
