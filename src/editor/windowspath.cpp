/*
 * Turns Windows paths into local ones by working on their text; whether a folder exists is asked
 * through the caller's isFolder. localDialogName cuts a path into folder and last piece,
 * localFolders maps the folder to candidates below wineDrive, and resolve settles "." and ".." in
 * each. The prefix is passed in as an argument: none of the other functions calls winePrefix.
 */
#include "editor/windowspath.h"

#include <QDir>
#include <QRegularExpression>

namespace pigmara
{

namespace WindowsPath
{
namespace
{

QStringList pieces(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return path.split(separators, Qt::SkipEmptyParts);
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString winePrefix()
{
    // A WINEPREFIX that is set but empty counts as unset.
    const QString set = qEnvironmentVariable("WINEPREFIX");
    // filePath, not "+": a home of "/" (root in a container) gives /.wine, not //.wine.
    return set.isEmpty() ? QDir(QDir::homePath()).filePath(QStringLiteral(".wine")) : set;
}

QStringList programFilesNames()
{
    return {QStringLiteral("Program Files"), QStringLiteral("Program Files (x86)")};
}

bool hasDrive(const QString &name)
{
    // The size is tested first, so the indexing stays in range. "C:" and "C:file" have no
    // separator in third place and are refused; the limit of 128 keeps out letters such as "é",
    // which isLetter accepts.
    return name.size() >= 3 && name[0].isLetter() && name[0].unicode() < 128 && name[1] == u':' &&
           (name[2] == u'\\' || name[2] == u'/');
}

QString wineDrive(const QString &prefix, QChar letter)
{
    const QChar lower = letter.toLower();
    if (lower == u'c')
        return prefix + QStringLiteral("/drive_c");
    return prefix + QStringLiteral("/dosdevices/") + lower + u':';
}

QString resolve(const QString &root, const QString &folder, const QString &relative)
{
    // The closing slash keeps a root of /w/drive_c from matching a folder /w/drive_cc.
    QString top = withSlash(root);
    QStringList below;
    if (withSlash(folder).startsWith(top, Qt::CaseInsensitive))
        below = pieces(folder.mid(top.size()));
    else if (hasDrive(folder))
        top = folder.left(3), below = pieces(folder.mid(3));
    else
        top = withSlash(folder);
    // With root /w/drive_c, folder /w/drive_c/a/b and relative "..\c", below goes from [a, b] to
    // [a] to [a, c], giving /w/drive_c/a/c.
    for (const QString &piece : pieces(relative)) {
        if (piece == u".")
            continue;
        if (piece == u"..") {
            // With nothing left below top, ".." is dropped, which is what stops the climb at the
            // drive.
            if (!below.isEmpty())
                below.removeLast();
            continue;
        }
        below.append(piece);
    }
    return below.isEmpty() ? top.chopped(top.size() > 1 ? 1 : 0) : top + below.join(u'/');
}

QStringList localFolders(const QString &prefix, const QString &windowsFolder)
{
    // windowsFolder must begin with its drive: at(0) takes the letter and mid(2) skips the colon.
    const QString root = wineDrive(prefix, windowsFolder.at(0));
    QStringList inside = pieces(windowsFolder.mid(2));
    QStringList folders{resolve(root, root, inside.join(u'/'))};
    const QStringList programFiles = programFilesNames();
    if (!inside.isEmpty() && inside.first().compare(programFiles[0], Qt::CaseInsensitive) == 0) {
        inside.first() = programFiles[1];
        folders.append(resolve(root, root, inside.join(u'/')));
    }
    return folders;
}

QString localDialogName(const QString &fileName, const QString &prefix,
                        const std::function<bool(const QString &)> &isFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(prefix);
    Q_UNUSED(isFolder);
    return fileName; // drive letters are local here
#else
    if (!hasDrive(fileName))
        return fileName;
    // hasDrive has found a separator at index 2, so cut is at least 2 and the folder part keeps
    // its drive.
    const qsizetype cut = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    const QString last = fileName.mid(cut + 1);
    const QStringList folders = localFolders(prefix, fileName.left(cut + 1));
    QString folder = folders.first();
    for (const QString &candidate : folders) {
        // An empty isFolder is allowed: the first candidate then stands.
        if (isFolder && isFolder(candidate)) {
            folder = candidate;
            break;
        }
    }
    return withSlash(folder) + last;
#endif
}

} // namespace WindowsPath

} // namespace pigmara
