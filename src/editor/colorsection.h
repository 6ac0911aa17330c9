#pragma once

#include "model/colortable.h"
#include "model/editorvalue.h"
#include "profile/inidocument.h"

#include <QList>
#include <QString>

namespace pigmara
{

// The colour keys of one section, read as the editor reads them (see EditorProfile): section
// SakuraColor of a colour file, or a type's section Types(n) of sakura.ini. Either may lack
// items; the editor then keeps what the item had (its default, in sakura.ini).
namespace ColorSection
{

// Where the editor reads a section otherwise than it is written.
struct ReadOtherwise {
    enum class Kind {
        // An item's value (fields it cannot read or that are missing, flags other than 0 or 1,
        // colours with a sign or "0x"): its value as written and what the editor takes from it.
        Value,
        // Once for the section: the items listed have text after their fifth field, which the
        // editor never reads and every write keeps; value is the first item's.
        TextAfterValue,
        // A key line that names item only in another case or with blanks around it: the editor
        // does not read it as the item's, and no edit is written there; value is its key.
        NearKey,
        // A line that is the section's own only in another case or with blanks, or a later
        // section of its exact name: the editor does not take it for the section; value is
        // the line.
        NearSection,
    };
    int item = 0;
    QString value;
    EditorValue::Reading reading; // for Value
    Kind kind = Kind::Value;
    QList<int> items = {}; // for TextAfterValue
    friend bool operator==(const ReadOtherwise &, const ReadOtherwise &) = default;
};

struct Read {
    // Present items hold what the editor reads from their values (EditorValue::read) and
    // keep those values as their source texts; an item the section lacks is absent and holds
    // the editor's default (the caret, CAR, with the text colour of TXT, as the editor gives
    // it then). The section's colour keys in its order, those of codes no item
    // has among them and those the editor reads as no item's (with their values).
    ColorTable table;
    // The Value notes in item order, then the one TextAfterValue note, then the NearKey notes
    // in line order, then the NearSection notes.
    QList<ReadOtherwise> readOtherwise;
    QList<int> missing;      // the absent items of the first list, in item order
    bool hasSection = false; // whether the editor finds the section at all
};

// Never fails: every value means something to the editor.
Read read(const IniDocument &document, const QString &section);

// The document's bytes with the entries written into the section as the editor reads it back
// (EditorProfile::written): the line the editor reads for a key is the one changed, never a
// line that only resembles it. Throws ProfileError as that does.
QByteArray written(const IniDocument &document, const QList<IniSectionEntries> &sections);

} // namespace ColorSection

} // namespace pigmara
