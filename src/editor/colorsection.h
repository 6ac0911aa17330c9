#pragma once

#include "model/colortable.h"
#include "model/editorvalue.h"
#include "profile/inidocument.h"

#include <QList>
#include <QString>

// The colour keys of one section, read as the editor reads them: section SakuraColor of a
// colour file, or a type's section Types(n) of sakura.ini. Either may lack items; the editor
// then keeps what the item had (its default, in sakura.ini).
namespace ColorSection
{

// An item the editor reads other than it is written (text after the fifth field, fields it
// cannot read or that are missing, flags other than 0 or 1): its value as written and what the
// editor takes from it.
struct ReadOtherwise {
    int item = 0;
    QString value;
    EditorValue::Reading reading;
    friend bool operator==(const ReadOtherwise &, const ReadOtherwise &) = default;
};

struct Read {
    // Present items hold what the editor reads from their values (EditorValue::read) and
    // keep those values as their source texts; an item the section lacks is absent and holds
    // the editor's default (the caret, CAR, with the text colour of TXT, as the editor gives
    // it then). The section's colour keys in its order, those of codes no item
    // has among them (with their values).
    ColorTable table;
    QList<ReadOtherwise> readOtherwise; // in item order
    QList<int> missing;                 // the absent items of the first list, in item order
};

// Never fails: every value means something to the editor.
Read read(const IniDocument &document, const QString &section);

} // namespace ColorSection
