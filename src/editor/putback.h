#pragma once

#include "editor/changedwrite.h"
#include "editor/keptwrites.h"

#include <QList>

namespace pigmara
{

// Taking back a write into sakura.ini from its kept copies (KeptWrites), three-way as any write
// back: the file gets back what it held before the write only where it still holds what the
// write left. What the editor or another program changed since stays; an item that the write
// changed and that was changed since, to other settings, is asked about. When the file is still
// exactly as the write left it, its old bytes come back whole.
namespace PutBack
{

// An item of a type: here, as the file held it before the write (what putting back gives);
// there, as the file holds it now.
struct TypeItem {
    int type = 0;
    ChangedWrite::BothSides sides;
    friend bool operator==(const TypeItem &, const TypeItem &) = default;
};

struct Result {
    bool written = false;
    // The items changed by the write and since, in type and item order. With Refuse and any
    // of them, nothing was written.
    QList<TypeItem> bothChanged;
    // The items the write added to a type that lacked them: a write takes no line away, so
    // they stay as the file holds them (a put back of the whole bytes has none).
    QList<TypeItem> keptInFile;
};

// One read and at most one replace of the file (more reads while it holds nothing, LostFile);
// the put back is itself kept, so it can be taken back too. Throws EditorFileError
// (Failure::Command::WriteSettings) when a copy or the file cannot be read or the file cannot
// be written; it is then as it was.
Result putBack(const KeptWrites::KeptWrite &kept, ChangedWrite::BothChanged how);

} // namespace PutBack

} // namespace pigmara
