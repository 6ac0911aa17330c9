#pragma once

#include <QString>
#include <QStringList>

// What the program is asked on its command line: "pigmara [FILE.col]", --help or --version, or
// "pigmara --from-vscode THEME.json [--force] OUT.col".
namespace CommandLine
{

struct Request {
    enum class Kind { Run, Help, Version, FromVsCode, Error };
    Kind kind = Kind::Run;
    // Run: the colour file to open, as an absolute path, empty when none; FromVsCode: the
    // colour file to write, as an absolute path.
    QString colorFile;
    QString themeFile;  // FromVsCode: the VS Code theme to read, as an absolute path
    bool force = false; // FromVsCode: an existing colour file may be written over
    QString text;       // Help and Version: for standard output; Error: for standard error
};

// arguments as QCoreApplication::arguments() gives them, the program first. Needs a
// QCoreApplication with the program's name and version.
Request parse(const QStringList &arguments);

// Whether the raw command line asks for help, the version or a theme's conversion, so that it
// can be answered without a window, and so without a display.
bool needsNoWindow(int argc, const char *const *argv);

// Whether Qt would find no display to show the window on: the X platform (Qt's default here)
// with neither DISPLAY nor WAYLAND_DISPLAY set. Qt then stops before a wrong option could be
// told of, so the options are read without a window first.
bool findsNoDisplay(int argc, const char *const *argv);

} // namespace CommandLine
