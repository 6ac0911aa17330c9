#pragma once

#include <QString>
#include <QStringList>

namespace pigmara
{

// A read or write that finds its file half-written by a write in place that was stopped (killed,
// or the system went down) puts the old bytes back from the kept copy and goes on. The files so
// put back are noted here for the user to be told; whoever tells takes them.
namespace PutBackNotice
{

void record(const QString &path);
// The files put back since the last take, in order, each once.
QStringList take();

} // namespace PutBackNotice

} // namespace pigmara
