#pragma once

namespace pigmara
{

// The window runs as a program of its own (pigmara-window), so that the command line loads none
// of the libraries of the window: the program beside this one (in the build), else the one in
// the installed libexec folder, started in this process's place with the same arguments.
// Returns only when it cannot be started, after saying why on standard error: 1.
int launchWindow(char *argv[]);

} // namespace pigmara
