#pragma once

#include "model/colortable.h"
#include "profile/inidocument.h"

#include <QString>
#include <QStringList>

#include <optional>

// The 35 item keys of one section, read as the editor reads them: section SakuraColor of a
// colour file, or a type's section Types(n) of sakura.ini. Either may lack items; the editor
// then keeps what the item had (its default, in sakura.ini).
namespace ColorSection
{

// An item value as the editor reads it: cut at each comma, pieces after the fifth ignored, and
// each colour without the blanks the editor skips at its start ("1, 0, 000000, ffffff, 0").
// Blanks before a comma stay (the editor stops reading there, so such a colour is damaged).
// nullopt for fewer than five pieces.
std::optional<ColorRec> editorPieces(const QString &value);

struct Read {
    // Present items hold the section's texts (as editorPieces gives them); an item the section
    // lacks is absent and holds the editor's default. A damaged item holds its default as well.
    ColorTable table;
    // One line "・name key: faults。" per present item the program cannot use: an empty value,
    // fewer than five pieces, a colour that is not up to six hexadecimal digits, a flag that is
    // not 0 or 1.
    QStringList damaged;
    // One line "・name key: キーがありません。" per absent item.
    QStringList missing;
};

Read read(const IniDocument &document, const QString &section);

// The part of a refusal that lists damaged items: a heading, the first ten lines, then how many
// more there are.
QString damagedList(const QStringList &lines);

} // namespace ColorSection
