/*
 * Helpers that set up and inspect files on disk for tests. Reading and writing go through
 * FileBytes and turn its failures into ADD_FAILURE, which marks the test failed but lets it run
 * on. hardLink reports failure only by its result, leaving the caller to judge it.
 */
#include "testfiles.h"

#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace pigmara
{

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
    const std::optional<QByteArray> bytes = FileBytes::read(path);
    if (!bytes) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return QByteArrayLiteral("<unreadable>");
    }
    return *bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    if (FileBytes::write(path, bytes))
        return true;
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return false;
}

QString copyInto(const QString &folder, const QString &source)
{
    const QString path = QDir(folder).filePath(QFileInfo(source).fileName());
    // An unreadable source still leaves a file here, holding the marker text from readBytes; the
    // test has failed by then.
    writeBytes(path, readBytes(source));
    return path;
}

QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> result;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        // The line feed stays with the line it ends: "a\r\nb" gives "a\r\n" and "b", and empty
        // bytes give no lines.
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        result.append(bytes.mid(start, end - start));
        start = end;
    }
    return result;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool hardLink(const QString &target, const QString &link)
{
#ifdef _WIN32
    // The Windows call takes the new name first, while link() below takes the existing file first.
    return ::CreateHardLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                             QDir::toNativeSeparators(target).toStdWString().c_str(), nullptr);
#else
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

} // namespace TestFiles

} // namespace pigmara

#ifdef _WIN32
int link(const char *target, const char *name)
{
    if (pigmara::TestFiles::hardLink(QFile::decodeName(target), QFile::decodeName(name)))
        return 0;
    // Only a name already taken is told apart; every other error becomes EACCES.
    errno = ::GetLastError() == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
    return -1;
}
#endif
