#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace pigmara
{

// The kill tests' one loop: a writer program switches a file between two contents for ever,
// saying "w" after each whole write and "p" as it starts an overwrite in place; it is killed at
// random moments, and after each kill the file is read as the next read or write finds it, then
// put back as that read does first.
namespace WriterKills
{

struct Writer {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    std::function<void(QProcess &)> prepare; // before it starts (as whom it runs); may be empty
};

struct Plan {
    QString path;                  // the file the writer writes
    QByteArray first, second;      // the two contents
    std::function<void()> putBack; // what the next read does first (by whichever name)
    QStringList ours;              // the names in the file's folder that are not left over
    bool inPlace = false;          // every other kill aims at the overwrite in place itself
    int kills = 16;
    unsigned seed = 7;
    int longestWaitMs = 100; // before a kill that does not aim
};

// What the kills left.
struct Tally {
    int kills = 0;
    qsizetype wholeWrites = 0; // before the kills: the writer was in its steady loop
    int halfWritten = 0;       // neither content just after a kill
    int missing = 0;           // no file just after a kill
    int torn = 0;              // neither content once put back: never allowed
    int mostLeftovers = 0;     // other files beside it after a kill, each a temporary of ours
};

// Runs the plan; a writer that does not start, writes nothing or stops by itself fails the test
// (and ends the kills: the caller checks HasFatalFailure()).
Tally run(const Writer &writer, const Plan &plan);

} // namespace WriterKills

} // namespace pigmara
