// The window's library: the one function the program calls once it knows it shows the window.
#include "app/windowentry.h"
#include "app/windowmain.h"
#include "i18n/language.h"

namespace pigmara
{

extern "C" __attribute__((visibility("default"))) int pigmara_window_main(int argc, char *argv[],
                                                                          int language)
{
    return runWindow(argc, argv, static_cast<Language::Id>(language));
}
// The program calls it through this type.
[[maybe_unused]] constexpr WindowEntry entryAsCalled = &pigmara_window_main;

} // namespace pigmara
