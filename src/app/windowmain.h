#pragma once

#include "i18n/language.h"

namespace pigmara
{

// The window's part of the program: Qt's application (which takes the toolkit's options off the
// command line), the texts of language, the command line read again, and the window until it
// closes. Returns the exit code.
int runWindow(int argc, char *argv[], Language::Id language);

} // namespace pigmara
