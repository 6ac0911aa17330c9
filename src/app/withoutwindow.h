#pragma once

#include "i18n/language.h"

#include <optional>

namespace pigmara
{

// What the command line answers with no window, and so with no display and none of the window's
// libraries: help, the version, a theme's conversion, a wrong option. Nothing when it asks for
// the window. Its texts and Qt's are those of language. QtCore alone.
std::optional<int> answerWithoutWindow(int argc, char *argv[], Language::Id language);

} // namespace pigmara
