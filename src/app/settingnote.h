#pragma once

#include "i18n/language.h"

namespace pigmara
{

// The setting "language" that names no language of ours is told of once as the program starts,
// on standard error, in the language it starts in; nothing where the setting is unset or used.
// Before any Qt application exists. QtCore alone.
void tellIgnoredSetting(int argc, char *argv[], const Language::AtStart &start);

} // namespace pigmara
