/*
 * Collects put-back paths in one process-wide list until they are taken.
 */
#include "platform/putbacknotice.h"

#include <utility>

namespace pigmara
{

namespace PutBackNotice
{
namespace
{

QStringList &noted()
{
    static QStringList files;
    return files;
}

} // namespace

void record(const QString &path)
{
    if (!noted().contains(path))
        noted().append(path);
}

QStringList take()
{
    // Empties the list, so later put-backs are noted afresh.
    return std::exchange(noted(), QStringList());
}

} // namespace PutBackNotice

} // namespace pigmara
