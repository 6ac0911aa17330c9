#pragma once

#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QString>
#include <QStringList>

// The colour keys of one section, read as the editor reads them: section SakuraColor of a
// colour file, or a type's section Types(n) of sakura.ini. Either may lack items; the editor
// then keeps what the item had (its default, in sakura.ini).
namespace ColorSection
{

struct Read {
    // Present items hold what the editor reads from their values (EditorValue::read) and
    // keep those values as their source texts; an item the section lacks is absent and holds
    // the editor's default (the caret, CAR, with the text colour of TXT, as the editor gives
    // it then). The section's colour keys in its order, those of codes no item
    // has among them (with their values).
    ColorTable table;
    // One line "・name key: how。" per item the editor reads other than it is written (text
    // after the fifth field, fields it cannot read or that are missing, flags other than 0
    // or 1), saying how it reads it.
    QStringList readOtherwise;
    // One line "・name key: キーがありません。" per absent item of the first list.
    QStringList missing;
};

// Never fails: every value means something to the editor.
Read read(const IniDocument &document, const QString &section);

// The part of a refusal that lists the items lacking: a heading, the first ten lines, then how
// many more there are.
QString damagedList(const QStringList &lines);
// The part of a message that lists the items read other than written, in the same form.
QString readOtherwiseList(const QStringList &lines);

} // namespace ColorSection
