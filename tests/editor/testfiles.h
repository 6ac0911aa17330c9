#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small file helpers for the tests of the outside editor's files.
namespace TestFiles
{

QString dataFile(const QString &name); // tests/data/editor/<name>
QString realFile(const QString &name); // the shared real files of the editor

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Copies source into folder under its own name and returns the copy's path.
QString copyInto(const QString &folder, const QString &source);

// The lines of bytes with their line ends, so a changed line end shows too.
QList<QByteArray> lines(const QByteArray &bytes);

} // namespace TestFiles
