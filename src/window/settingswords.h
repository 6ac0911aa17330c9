#pragma once

#include "editor/changedwrite.h"
#include "model/colorrec.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pigmara
{

// An item's settings in the words of a question, so that settings on two sides can be told
// apart: colouring, colours red first ("#RRGGBB"), bold and underline, as the editor reads them.
namespace SettingsWords
{

QString of(const ColorRec &record);
// One line per item, its settings here and in the file (UserText::bothSidesLine).
QStringList bothSides(const QList<ChangedWrite::BothSides> &items);

} // namespace SettingsWords

} // namespace pigmara
