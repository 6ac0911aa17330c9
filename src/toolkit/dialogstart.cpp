/*
 * Splits a dialog's start name into folder, preselected name and pattern, and takes filter texts
 * apart. What follows the last separator becomes the pattern or the file name; what precedes it
 * becomes the folder, used only if the caller's isFolder accepts it, with the home folder as the
 * fallback. qtNameFilters and filterPatterns walk the same pairs, so an index into one list fits
 * the other.
 */
#include "toolkit/dialogstart.h"

#include <QDir>
#include <QRegularExpression>

namespace pigmara
{

namespace
{

bool isPattern(const QString &piece)
{
    return piece.contains(u'*') || piece.contains(u'?');
}

} // namespace

FileDialogStart fileDialogStart(const QString &fileName, const FileDialogPlace &place)
{
    // A backslash separates only where there are drive letters; elsewhere it can be part of a file
    // name.
    static const QRegularExpression slashes(QStringLiteral("[\\\\/]"));
    static const QRegularExpression slash(QStringLiteral("/"));
    QStringList pieces = fileName.split(place.hasDriveLetters ? slashes : slash);

    FileDialogStart start;
    // An empty name splits into one empty piece, so there is always a last piece to take.
    const QString last = pieces.takeLast();
    if (isPattern(last))
        start.pattern = last;
    else
        start.fileName = last;

    QStringList candidates;
    if (pieces.isEmpty()) {
        candidates = QStringList{place.current, place.home};
    } else {
        QString folder = pieces.join(u'/');
        // "/a.col" splits into "" and "a.col": an empty folder piece means the root.
        if (folder.isEmpty())
            folder = QStringLiteral("/");
        // "C:/…" where there are drive letters is a whole path, whatever this system calls it.
        const bool drivePath = place.hasDriveLetters && folder.size() >= 2 && folder[1] == u':';
        if (!drivePath && QDir::isRelativePath(folder) && !place.current.isEmpty())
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
    // A description left over without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        // "Themes|*.yaml;*.yml" comes out as "Themes (*.yaml *.yml)".
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        // A description that shows its patterns already, as the dialog writes them or as
        // given ("base16 (*.yaml *.yml)"), is not given them twice.
        if (description.endsWith(u'(' + parts[i + 1] + u')') ||
            description.endsWith(u'(' + patterns + u')'))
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

} // namespace pigmara
