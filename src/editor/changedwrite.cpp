#include "editor/changedwrite.h"

#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "editor/lostfile.h"
#include "model/coloritems.h"
#include "model/editorvalue.h"
#include "platform/atomicreplace.h"
#include "platform/profileerror.h"
#include "profile/inidocument.h"
#include "profile/textencoding.h"

#include <utility>

namespace pigmara
{

namespace ChangedWrite
{
namespace
{

// Leave the write before anything is replaced.
struct NoFile {
};
struct HeldBack {
};
struct LostWhatWasRead {
    int still; // of the items read, those the file holds now
};

// The items whose source texts came from the place: what was read of it (or last written).
int itemsRead(const ColorTable &ours)
{
    int count = 0;
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        count += ours.sourceText(n).has_value();
    return count;
}

Result writeOnce(const Target &target, const ColorTable &ours, BothChanged how, int read)
{
    Result result;
    ColorTable merged;
    // Made again on the file's new content when another program changed it meanwhile.
    auto edit = [&](const QByteArray *old) {
        if (!old)
            throw NoFile();
        if (const std::optional<FailureReason> why = TextEncodingRules::unsupportedEncoding(*old))
            throw ProfileError::writeFailed(target.path, *why);
        IniDocument document = IniDocument::fromBytes(*old);
        const ColorTable theirs = ColorSection::read(document, target.section).table;
        int still = 0;
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            still += ours.sourceText(n) && theirs.isPresent(n);
        if (LostFile::holdsNothing(*old) || still * 2 < read)
            throw LostWhatWasRead{still};
        merged = ours;
        result.bothChanged.clear();
        result.bothSides.clear();
        result.keptInFile.clear();
        QList<IniEntry> entries;
        for (int n = 1; n <= ColorItems::AllCount; ++n) {
            // What the place held when read or last written is each item's source text.
            const bool changedThere = !sameValue(ours.sourceText(n), theirs.sourceText(n));
            if (ours.isPresent(n) && ours.isEdited(n)) {
                const bool sameAsOurs =
                    theirs.isPresent(n) &&
                    EditorValue::editorForm(theirs(n)) == EditorValue::editorForm(ours(n));
                if (changedThere && !sameAsOurs) {
                    result.bothChanged.append(n);
                    result.bothSides.append({n, ours(n), theirs(n), theirs.isPresent(n)});
                }
                entries.append({ColorItems::key(n), ours.valueText(n)});
            } else if (!ours.isPresent(n) && ours.sourceText(n) && theirs.isPresent(n)) {
                // Absent here since it was read or written: its line stays, and so does the
                // difference.
                result.keptInFile.append({n, ours(n), theirs(n), true});
                merged.setSourceText(n, theirs.sourceText(n));
            } else if (changedThere) {
                merged(n) = theirs(n); // changed only there: the window shows it as it is now
                merged.setPresent(n, theirs.isPresent(n));
                merged.setSourceText(n, theirs.sourceText(n));
            }
        }
        if (!result.bothChanged.isEmpty() && how == BothChanged::Refuse)
            throw HeldBack();
        QByteArray bytes;
        try {
            bytes = ColorSection::written(document, {{target.section, entries}});
        } catch (const ProfileError &e) {
            throw e.inWriteOf(target.path);
        }
        if (target.beforeReplace)
            target.beforeReplace(*old, bytes);
        return bytes;
    };
    try {
        // Replaced even when the bytes come out the same, as every write: a file we may not
        // write is reported now.
        replaceFile(target.path, edit);
    } catch (const NoFile &) {
        result.fileFound = false;
        return result;
    } catch (const HeldBack &) {
        result.keptInFile.clear();
        return result;
    } catch (const ProfileError &e) {
        throw EditorFileError(target.command, e);
    }
    merged.takeValueTextsAsSource();
    result.written = std::move(merged);
    return result;
}

} // namespace

bool sameValue(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b || EditorValue::read(*a).rec == EditorValue::read(*b).rec;
}

Result write(const Target &target, const ColorTable &ours, BothChanged how)
{
    const int read = itemsRead(ours);
    for (int reads = 1;; ++reads) {
        try {
            return writeOnce(target, ours, how, read);
        } catch (const LostWhatWasRead &lost) {
            if (reads == LostFile::Reads)
                throw LostFile::failure(target.path, target.section, lost.still, read,
                                        target.command);
            LostFile::waitBeforeReadingAgain();
        }
    }
}

} // namespace ChangedWrite

} // namespace pigmara
