#pragma once

#include "model/colortable.h"
#include "model/failure.h"

#include <QList>
#include <QString>

#include <optional>

// A write back into the place the colours were read from (a colour file, or a type's section
// of sakura.ini) that changes only what was changed here: the present items whose settings
// differ from their source texts, i.e. from what the place held when the colours were read or
// last written (ColorTable::isEdited). The place's current values are read within the write,
// under its lock, so every other item keeps what it holds at that moment, whoever wrote it.
namespace ChangedWrite
{

struct Target {
    QString path;
    QString section;          // "SakuraColor", or "Types(t)"
    Failure::Command command; // what a failure ended, for its message
};

// An item edited here whose value the place changed too since, to other settings than ours.
enum class BothChanged { Refuse, WriteOurs };

struct Result {
    // False when the file is not there: nothing was written, and the caller writes it as a new
    // file would be written (or refuses to).
    bool fileFound = true;
    // The items changed on both sides, item 1 first. With Refuse and any of them, nothing was
    // written.
    QList<int> bothChanged;
    // After a write: the colours as the place holds them now: ours for the items written, the
    // place's own for every item changed only there; every present item's source text is
    // what the place holds.
    std::optional<ColorTable> written;
};

// One read and at most one replace of the file. Throws EditorFileError, as part of
// target.command, when the file cannot be read or replaced; it is then as it was.
Result write(const Target &target, const ColorTable &ours, BothChanged how);

} // namespace ChangedWrite
