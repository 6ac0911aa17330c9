/*
 * Changes the settings file by whole replaces, each paired with a WayBack that keeps the bytes
 * before and after. writeType and writeTypes build their sections and go through writeSections to
 * replace, which checks the old bytes, runs the edit and keeps both copies before replaceFile gets
 * the new bytes. writeBack goes through ChangedWrite::write instead and passes it the WayBack's
 * hook. Copies whose WayBack never reaches done() are dropped when it goes out of scope.
 */
#include "editor/settingswrite.h"

#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "editor/keptwrites.h"
#include "editor/lostfile.h"
#include "editor/typesettings.h"
#include "platform/atomicreplace.h"
#include "platform/profileerror.h"
#include "profile/textencoding.h"

#include <QDateTime>

namespace pigmara
{

namespace SettingsWrite
{
namespace
{

// Tells the loop in replace to read again, whereas a ProfileError ends it.
struct HoldsNothing {
};

using Code = FailureReason::Code;

} // namespace

WayBack::~WayBack()
{
    if (!m_done && !m_id.isEmpty())
        KeptWrites::drop(m_id);
}

void WayBack::keep(const QByteArray &before, const QByteArray &after)
{
    if (!m_id.isEmpty())
        KeptWrites::drop(m_id); // the edit is made again on the file's new content
    // Cleared before the new copies are made: if keep throws, the destructor must not drop the old
    // id again. It also stays empty when the edit changes no byte.
    m_id.clear();
    if (before != after)
        m_id = KeptWrites::keep(m_path, before, after, QDateTime::currentDateTimeUtc());
}

// Trimming waits until the write has taken place, so a failed one does not push out an older way
// back.
void WayBack::done()
{
    m_done = true;
    if (!m_id.isEmpty())
        KeptWrites::trim();
}

void replace(const QString &path, const std::function<QByteArray(const QByteArray &old)> &edit)
{
    // With Reads at 6, a file that stays blank is read six times with five waits between; the
    // sixth read throws instead of waiting.
    for (int reads = 1;; ++reads) {
        WayBack wayBack(path);
        auto checkedEdit = [&](const QByteArray *old) {
            // A new sakura.ini would hold nothing but these colours: never made.
            if (!old)
                throw ProfileError(ProfileError::Kind::MissingFile, Failure::Step::Write, path,
                                   FailureReason::of(Code::FileNotFound));
            if (const std::optional<FailureReason> why =
                    TextEncodingRules::unsupportedEncoding(*old))
                throw ProfileError::writeFailed(path, *why);
            if (LostFile::holdsNothing(*old))
                throw HoldsNothing();
            QByteArray bytes = edit(*old);
            // Kept before the bytes are handed over: if the copies cannot be made, the exception
            // stops the replace.
            wayBack.keep(*old, bytes);
            return bytes;
        };
        try {
            if (path.isEmpty())
                throw ProfileError::writeFailed(path, FailureReason::of(Code::NoFileNamed));
            // Replaced even when the bytes come out the same: a file we may not write is
            // reported now.
            replaceFile(path, checkedEdit);
            wayBack.done();
            return;
        } catch (const HoldsNothing &) {
            if (reads == LostFile::Reads)
                throw LostFile::failure(path, QString(), 0, 0, Failure::Command::WriteSettings);
            LostFile::waitBeforeReadingAgain();
        } catch (const ProfileError &e) {
            throw EditorFileError(Failure::Command::WriteSettings, e);
        }
    }
}

QByteArray written(const QString &path, const IniDocument &document,
                   const QList<IniSectionEntries> &sections)
{
    try {
        // Into the lines the editor reads, never one that only resembles them.
        return ColorSection::written(document, sections);
    } catch (const ProfileError &e) {
        // ColorSection::written is not given the path, so the error is restated here as one of
        // writing this file.
        throw e.inWriteOf(path);
    }
}

void writeSections(const QString &path, const QList<IniSectionEntries> &sections)
{
    // The document is parsed inside the edit, so a repeated run works on the newer bytes.
    replace(path, [&](const QByteArray &old) {
        return written(path, IniDocument::fromBytes(old), sections);
    });
}

ChangedWrite::Result writeBack(const QString &path, int t, const ColorTable &ours,
                               ChangedWrite::BothChanged how)
{
    WayBack wayBack(path);
    ChangedWrite::Result result = ChangedWrite::write(
        {path, TypeSettings::section(t), Failure::Command::WriteSettings, wayBack.beforeReplace()},
        ours, how);
    // Without a write done() is not called, and any copies already made go away with wayBack.
    if (result.written)
        wayBack.done();
    return result;
}

void writeType(const QString &path, int t, const ColorTable &colors)
{
    writeSections(path, TypeSettings::typeSections(t, colors));
}

void writeTypes(const QString &path, int count, const ColorTable &colors)
{
    writeSections(path, TypeSettings::allTypesSections(count, colors));
}

} // namespace SettingsWrite

} // namespace pigmara
