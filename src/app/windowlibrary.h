#pragma once

#include "i18n/language.h"

namespace pigmara
{

// The window lives in a library of its own, loaded only once the command line asks for the
// window: an import, the help or an error then loads none of the libraries of the window (Qt's
// GUI and widget libraries, the display's), and the window pays no second program's start. The
// library is found from this program's own file, where the build and the install put it
// (PIGMARA_WINDOW_FROM_BIN). Returns the window's exit code, or 1 after saying on standard error
// why the library could not be loaded.
int runWindowLibrary(int argc, char *argv[], Language::Id language);

} // namespace pigmara
