#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pigmara
{

// File helpers for the tests that work on files in a temporary folder.
namespace TestFiles
{

QString dataFile(const QString &name); // tests/data/editor/<name>
QString realFile(const QString &name); // the shared real files of the editor

// The file's bytes. A file that cannot be read fails the test and reads as "<unreadable>",
// which equals no content a test expects.
QByteArray readBytes(const QString &path);
// Makes the file hold exactly bytes. A failed write fails the test and returns false.
bool writeBytes(const QString &path, const QByteArray &bytes);
// Copies source into folder under its own name and returns the copy's path.
QString copyInto(const QString &folder, const QString &source);

// Makes link a second name of the file at target (a hard link, on both systems).
bool hardLink(const QString &target, const QString &link);

// The lines of bytes with their line ends, so a changed line end shows too.
QList<QByteArray> lines(const QByteArray &bytes);

// Every name in the folder, hidden ones too: a left-over temporary file shows here.
QStringList entries(const QString &folder);

} // namespace TestFiles

} // namespace pigmara

#ifdef _WIN32
// POSIX's link() for the tests still written with it (names as QFile::encodeName gives them; 0,
// or -1 with errno set), so that they build for Windows too; hardLink above is the way of both
// systems.
int link(const char *target, const char *name);
#endif
