#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pigmara
{

// Where a file-open dialog starts, worked out from its start name: a local path or a bare pattern
// such as "*.col" (a Windows path the outside editor's users know is made local before it gets
// here; on Windows, with drive letters, it is one).
struct FileDialogStart {
    QString folder;   // the folder the dialog opens in
    QString fileName; // a file name to preselect, or ""
    QString pattern;  // a wildcard pattern to filter with, or ""

    friend bool operator==(const FileDialogStart &, const FileDialogStart &) = default;
};

struct FileDialogPlace {
    QString home;         // the user's home folder
    QString current;      // the current folder, "" when unknown
    bool hasDriveLetters; // true on Windows: "C:\..." is a local path there
    std::function<bool(const QString &)> isFolder;
};

FileDialogStart fileDialogStart(const QString &fileName, const FileDialogPlace &place);

// Qt name filters for a filter text "description|pattern|description|pattern…". Patterns
// separated by ";" become space separated; a description that already ends with its pattern
// in parentheses is used as it is.
QStringList qtNameFilters(const QString &filter);

// The pattern part of each pair of a filter text, in order.
QStringList filterPatterns(const QString &filter);

} // namespace pigmara
