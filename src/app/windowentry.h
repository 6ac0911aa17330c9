#pragma once

// The window's library (pigmara-window.so) and the program that loads it agree on this one
// function, which the library alone exports: it runs the window with the program's arguments
// and the language chosen at start (a Language::Id as an int), and returns the exit code.
namespace pigmara
{

using WindowEntry = int (*)(int argc, char *argv[], int language);
inline constexpr char windowEntryName[] = "pigmara_window_main";

} // namespace pigmara
