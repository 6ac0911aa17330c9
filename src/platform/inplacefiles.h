#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pigmara
{

// The system's part of the write in place (see InPlaceWrite): a file's identity, where the kept
// copies go, and the few calls on them. One interface, a POSIX and a Windows side.
namespace InPlaceFiles
{

// The file itself, whatever name reaches it: its device and inode, or on Windows its volume's
// serial number and its file index.
struct Identity {
    quint64 device = 0;
    quint64 index = 0;
    QByteArray text() const
    {
        return QByteArray::number(device) + ' ' + QByteArray::number(index);
    }
};

// Of an open file (nothing, errno set, when it cannot be had), or of the file a name reaches
// (nothing when there is none).
std::optional<Identity> identityOf(int fd);
std::optional<Identity> identityOf(const QString &path);

// The user's own folder for the copies; empty when there is none.
QString copiesFolder();
// Makes the folder of the copies, for the user alone where it is made here: 0, or the error.
int makeCopiesFolder(const QString &folder);
// Renames from over to, durably; false with errno set.
bool renameOver(const QString &from, const QString &to);
// Removes the file; true when it is gone (or was never there).
bool remove(const QString &path);
// The open file cut (or grown) to size; false with errno set.
bool resize(int fd, qint64 size);

} // namespace InPlaceFiles

} // namespace pigmara
