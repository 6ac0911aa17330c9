#pragma once

#include "editor/changedwrite.h"
#include "profile/inidocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace pigmara
{

// The writes into sakura.ini: each keeps the file's previous bytes first (KeptWrites), so that
// it can be taken back.
namespace SettingsWrite
{

// The copies of one write of path: made again for each time its edit is made, taken away when
// the write does not take place, and the oldest beyond the last ten removed when it does.
class WayBack
{
public:
    explicit WayBack(const QString &path) : m_path(path) {}
    ~WayBack();
    WayBack(const WayBack &) = delete;
    WayBack &operator=(const WayBack &) = delete;

    // Keeps the bytes of the write about to be made (none when they are the same). Throws
    // ProfileError when they cannot be kept: the write is then not made.
    void keep(const QByteArray &before, const QByteArray &after);
    ChangedWrite::BeforeReplace beforeReplace()
    {
        return [this](const QByteArray &before, const QByteArray &after) { keep(before, after); };
    }
    // The write took place.
    void done();

private:
    QString m_path;
    QString m_id;
    bool m_done = false;
};

// Replaces the sakura.ini at path with what edit makes of its bytes, in one read and one
// replace, the previous bytes kept first (WayBack). Never makes the file: one that is not there
// is refused (FailureReason::Code::FileNotFound), and so is one in an encoding the editor does
// not read, or one that holds nothing after it has been read again a few times (LostFile: edit
// is then called again). Throws EditorFileError (Failure::Command::WriteSettings) naming the
// file and the reason; anything else edit throws passes through. Either way the file is then as
// it was and nothing is kept.
void replace(const QString &path, const std::function<QByteArray(const QByteArray &old)> &edit);
// The document's bytes with the entries written as the editor reads them back
// (ColorSection::written), a refusal named as one in the write of path.
QByteArray written(const QString &path, const IniDocument &document,
                   const QList<IniSectionEntries> &sections);

// Writes the entries of every section into the sakura.ini at path in one read and one replace,
// its previous bytes kept first. Never makes the file: one that is not there is refused
// (FailureReason::Code::FileNotFound), and so is one that holds nothing, after it has been read
// again a few times (LostFile). Throws EditorFileError (Failure::Command::WriteSettings) naming
// the file and the reason; the file is then as it was and nothing is kept.
void writeSections(const QString &path, const QList<IniSectionEntries> &sections);

// Writes back into type t of the sakura.ini at path, the place ours were read from, the items
// changed here only (ChangedWrite), the file's previous bytes kept first. Result::fileFound is
// false, with nothing written or kept, when the file is not there.
ChangedWrite::Result writeBack(const QString &path, int t, const ColorTable &ours,
                               ChangedWrite::BothChanged how);
// Writes every present item of colours into type t (TypeSettings::typeSections), as
// writeSections.
void writeType(const QString &path, int t, const ColorTable &colors);
// Writes every present item of colours into each of the types 0 to count - 1
// (TypeSettings::allTypesSections), as writeSections.
void writeTypes(const QString &path, int count, const ColorTable &colors);

} // namespace SettingsWrite

} // namespace pigmara
