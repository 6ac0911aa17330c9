#include "unprivileged.h"

#include <exception>

namespace pigmara
{

// Windows has no root whom permissions do not stop: a read-only mark or an ACL stops an
// administrator as well, so the work runs in this process.

ChildExit runInChild(const std::function<void()> &, unsigned, const std::vector<unsigned> &)
{
    return {};
}

std::optional<QString> failureWithoutRoot(const std::function<void()> &work)
{
    try {
        work();
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

std::optional<QString> failureWithoutRoot(const QString &, const std::function<void()> &work)
{
    return failureWithoutRoot(work);
}

ReachableTemporaryDir::ReachableTemporaryDir() : m_dir(std::make_unique<QTemporaryDir>())
{
}

} // namespace pigmara
