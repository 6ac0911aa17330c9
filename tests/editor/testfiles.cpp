/*
 * Reads, writes, copies and splits files as raw bytes, with no text conversion, so that tests can
 * compare encodings and line ends exactly. Failures to read or write are recorded as test failures
 * without ending the test.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace TestFiles
{

QString dataFile(const QString &name)
{
    return QStringLiteral(PIGMARA_TEST_DATA "/editor/") + name;
}

QString realFile(const QString &name)
{
    return QStringLiteral(PIGMARA_REAL_FIXTURES "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The caller carries on with empty bytes after this, so later comparisons may fail as
        // well.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QString copyInto(const QString &folder, const QString &source)
{
    const QString path = QDir(folder).filePath(QFileInfo(source).fileName());
    writeBytes(path, readBytes(source));
    return path;
}

QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> result;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        // A last line without LF runs to the end: "a\r\nb" gives "a\r\n" and "b", and empty bytes
        // give no lines.
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        result.append(bytes.mid(start, end - start));
        start = end;
    }
    return result;
}

} // namespace TestFiles
