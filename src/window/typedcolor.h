#pragma once

#include <QString>

#include <optional>

namespace pigmara
{

// What a colour typed or pasted into the panel's colour box means.
namespace TypedColor
{

// Six hexadecimal digits are the editor's own order, blue-green-red, and stay as typed;
// "#RRGGBB", the order of the web and of most other programs, is that colour, given in the
// editor's order in lower case, and so are "#RGB" (each digit twice) and a colour of the web by
// its name ("red", "teal", any case). Blanks around any of them are dropped. nullopt for
// anything else.
std::optional<QString> colorText(const QString &typed);

} // namespace TypedColor

} // namespace pigmara
