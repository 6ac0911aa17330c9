#pragma once

#include "model/colorrec.h"
#include "model/colortable.h"
#include "model/failure.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace pigmara
{

// A write back into the place the colours were read from (a colour file, or a type's section
// of sakura.ini) that changes only what was changed here: the present items whose settings
// differ from their source texts, i.e. from what the place held when the colours were read or
// last written (ColorTable::isEdited). The place's current values are read within the write,
// under its lock, so every other item keeps what it holds at that moment, whoever wrote it.
//
// A place that has lost what was read (the file empty, the section gone, or fewer than half of
// the items read still there) is another program's write in progress, or its damage: nothing is
// merged onto it. It is read again a few times, briefly apart, and while it stays so the write
// is refused (LostFile).
namespace ChangedWrite
{

// Given the file's bytes before the write and the bytes the write makes of them, just before
// they replace the file (under its lock; again for each time the edit is made again). May throw
// a Failure, which ends the write with nothing written.
using BeforeReplace = std::function<void(const QByteArray &before, const QByteArray &after)>;

struct Target {
    QString path;
    QString section;          // "SakuraColor", or "Types(t)"
    Failure::Command command; // what a failure ended, for its message
    BeforeReplace beforeReplace = {};
};

// An item edited here whose value the place changed too since, to other settings than ours.
enum class BothChanged { Refuse, WriteOurs };

// One item's settings on both sides: as here, and as the file holds it now.
struct BothSides {
    int item = 0;
    ColorRec here;
    ColorRec there;
    bool presentThere = true; // false: the file no longer holds the item
    friend bool operator==(const BothSides &, const BothSides &) = default;
};

struct Result {
    // False when the file is not there: nothing was written, and the caller writes it as a new
    // file would be written (or refuses to).
    bool fileFound = true;
    // The items changed on both sides, item 1 first. With Refuse and any of them, nothing was
    // written.
    QList<int> bothChanged;
    // The same items with their settings here and in the file.
    QList<BothSides> bothSides;
    // The items absent here that the file holds (an undo took back the store that added them
    // after they were written), item 1 first, with the settings the file holds: a write sets
    // values and never takes a line away, so the file keeps them and they stay unwritten here.
    QList<BothSides> keptInFile;
    // After a write: the colours as the place holds them now: ours for the items written, the
    // place's own for every item changed only there; every present item's source text is
    // what the place holds, and so is that of each item kept in the file.
    std::optional<ColorTable> written;
};

// Whether two value texts (nullopt: no key) are the same settings to the editor.
bool sameValue(const std::optional<QString> &a, const std::optional<QString> &b);

// One read and at most one replace of the file (more reads while it has lost what was read).
// Throws EditorFileError, as part of target.command, when the file cannot be read or replaced;
// it is then as it was.
Result write(const Target &target, const ColorTable &ours, BothChanged how);

} // namespace ChangedWrite

} // namespace pigmara
