#include "toolkit/dialogstart.h"

#include <QDir>
#include <QRegularExpression>

namespace
{

bool isWindowsPath(const QString &name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return drive.match(name).hasMatch();
}

bool isPattern(const QString &piece)
{
    return piece.contains(u'*') || piece.contains(u'?');
}

// The local folder of a drive inside the Wine prefix.
QString wineDrive(const QString &prefix, QChar letter)
{
    const QChar lower = letter.toLower();
    if (lower == u'c')
        return prefix + QStringLiteral("/drive_c");
    return prefix + QStringLiteral("/dosdevices/") + lower + u':';
}

// Candidate local folders for the folder pieces of a Windows path, best first. Programs of the
// outside editor may sit under "Program Files (x86)" as well.
QStringList wineFolders(const QString &prefix, QChar drive, QStringList pieces)
{
    const QString root = wineDrive(prefix, drive);
    QStringList folders{root + u'/' + pieces.join(u'/')};
    if (!pieces.isEmpty() &&
        pieces.first().compare(QStringLiteral("Program Files"), Qt::CaseInsensitive) == 0) {
        pieces.first() = QStringLiteral("Program Files (x86)");
        folders.append(root + u'/' + pieces.join(u'/'));
    }
    if (pieces.isEmpty())
        folders = QStringList{root};
    return folders;
}

} // namespace

FileDialogStart fileDialogStart(const QString &fileName, const FileDialogPlace &place)
{
    const bool windowsPath = isWindowsPath(fileName);
    const bool backslashes = windowsPath || place.hasDriveLetters;
    static const QRegularExpression slashes(QStringLiteral("[\\\\/]"));
    static const QRegularExpression slash(QStringLiteral("/"));
    QStringList pieces = fileName.split(backslashes ? slashes : slash);

    FileDialogStart start;
    const QString last = pieces.takeLast();
    if (isPattern(last))
        start.pattern = last;
    else
        start.fileName = last;

    QStringList candidates;
    if (windowsPath && !place.hasDriveLetters) {
        const QChar drive = pieces.takeFirst().at(0);
        pieces.removeAll(QString());
        const QString prefix =
            place.winePrefix.isEmpty() ? place.home + QStringLiteral("/.wine") : place.winePrefix;
        candidates = wineFolders(prefix, drive, pieces);
    } else if (pieces.isEmpty()) {
        candidates = QStringList{place.current, place.home};
    } else {
        QString folder = pieces.join(u'/');
        if (folder.isEmpty())
            folder = QStringLiteral("/");
        if (!windowsPath && QDir::isRelativePath(folder) && !place.current.isEmpty())
            folder = place.current + u'/' + folder;
        candidates = QStringList{folder};
    }

    start.folder = place.home;
    for (const QString &candidate : std::as_const(candidates)) {
        if (!candidate.isEmpty() && place.isFolder && place.isFolder(candidate)) {
            start.folder = candidate;
            break;
        }
    }
    return start;
}

QStringList qtNameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        if (description.endsWith(u'(' + parts[i + 1] + u')'))
            filters.append(description);
        else
            filters.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QStringList filterPatterns(const QString &filter)
{
    QStringList patterns;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2)
        patterns.append(parts[i]);
    return patterns;
}
