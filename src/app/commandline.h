#pragma once

#include <QString>
#include <QStringList>

namespace pigmara
{

// What the program is asked on its command line: "pigmara [FILE.col]", --help or --version,
// "pigmara --import THEME [--force] OUT.col" or "pigmara --from-vscode THEME.json [--force]
// OUT.col".
namespace CommandLine
{

struct Request {
    enum class Kind { Run, Help, Version, FromVsCode, Import, Error };
    Kind kind = Kind::Run;
    // Run: the colour file to open, as an absolute path, empty when none; FromVsCode and
    // Import: the colour file to write, as an absolute path.
    QString colorFile;
    QString themeFile;  // FromVsCode, Import: the theme to read, as an absolute path
    bool force = false; // FromVsCode, Import: an existing colour file may be replaced
    QString text;       // Help and Version: for standard output; Error: for standard error
};

// arguments as arguments() gives them, the program first. Needs a QCoreApplication with the
// program's name and version. A relative name is taken from the working folder; when its path
// cannot be had (longer than the system tells, or removed), that is an error saying so.
Request parse(const QStringList &arguments);

// The command line with each argument's bytes as the file system has them: a name that is not
// UTF-8 (code page 932, from a Windows archive) keeps its bytes (see PosixFile::decodeName).
// argv as left by QCoreApplication or QApplication, which take their own options off it.
QStringList arguments(int argc, const char *const *argv);

// Whether the raw command line asks for help, the version or a theme's conversion, so that it
// can be answered without a window, and so without a display.
bool needsNoWindow(int argc, const char *const *argv);

// Whether Qt would find no display to show the window on: the X platform (Qt's default here)
// with neither DISPLAY nor WAYLAND_DISPLAY set. Qt then stops before a wrong option could be
// told of, so the options are read without a window first.
bool findsNoDisplay(int argc, const char *const *argv);

} // namespace CommandLine

} // namespace pigmara
