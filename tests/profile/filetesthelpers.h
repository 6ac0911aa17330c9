#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Small helpers for the tests that work on real files in a temporary folder.
namespace FileTest
{

inline QByteArray load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

inline bool save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every name in the folder, hidden ones too: a left-over temporary file shows here.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

struct ChildResult {
    bool ran = false; // false: could not run as an unprivileged user
    QString error;    // the ProfileError message; empty on success
};

// Runs work as the user "nobody" in a child process, for checks that permission bits must stop
// (they do not stop root). Without root it runs here, as the current user.
ChildResult runUnprivileged(const std::function<void()> &work);

} // namespace FileTest
