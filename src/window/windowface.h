#pragma once

#include <QFont>
#include <QStringList>

#include <optional>

namespace pigmara
{

// The face the window is drawn in: base with the first of the Japanese UI families the system
// has, named alone, at the size the layout was made for (9 points).
QFont windowFace(QFont base);

// The first of families the system has, as a font may name it alone; nullopt when it has none.
std::optional<QString> firstInstalledFamily(const QStringList &families);

} // namespace pigmara
