#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace pigmara
{

// The way back from writes into sakura.ini: before each one, the file's bytes before it and the
// bytes it leaves are kept in the program's state folder ($XDG_STATE_HOME/pigmara, else
// ~/.local/state/pigmara, where the copies of writes in place are kept too), in kept-writes/,
// named by the file and the time: NAME.yyyyMMdd-HHmmss.zzz.before (the old bytes as they were,
// for the user too), .after and .path (the file's own path). Only the last ten are kept.
namespace KeptWrites
{

constexpr int Kept = 10;

// One write that can be taken back.
struct KeptWrite {
    QString id;     // the name its copies share in the folder
    QString path;   // the file written
    QDateTime time; // when, in UTC
    friend bool operator==(const KeptWrite &, const KeptWrite &) = default;
};

// Where they are: "" when neither XDG_STATE_HOME nor HOME is set.
QString folder();

// Keeps the bytes of a write of path, made at time; returns its id. Throws ProfileError
// (FailureReason::Code::WriteCopyNotKept, naming path) when the copies cannot be made; none of
// them is then left.
QString keep(const QString &path, const QByteArray &before, const QByteArray &after,
             const QDateTime &time);
// Takes the copies of id away (a write that did not take place).
void drop(const QString &id);
// Removes all but the newest Kept writes.
void trim();

// The writes kept, newest first; those whose copies are not all there are left out.
QList<KeptWrite> list();

struct Copies {
    QByteArray before;
    QByteArray after;
};
// The two copies of a kept write. Throws ProfileError (a read failure of the copy) when one
// cannot be read.
Copies read(const KeptWrite &kept);

} // namespace KeptWrites

} // namespace pigmara
