#pragma once

#include <QString>
#include <QStringList>

// What the program is asked on its command line: "pigmara [FILE.col]", or --help or --version.
namespace CommandLine
{

struct Request {
    enum class Kind { Run, Help, Version, Error };
    Kind kind = Kind::Run;
    QString colorFile; // Run: the colour file to open, as an absolute path; empty when none
    QString text;      // Help and Version: for standard output; Error: for standard error
};

// arguments as QCoreApplication::arguments() gives them, the program first. Needs a
// QCoreApplication with the program's name and version.
Request parse(const QStringList &arguments);

// Whether the raw command line asks for help or the version only, so that it can be answered
// without a display.
bool onlyPrints(int argc, const char *const *argv);

} // namespace CommandLine
