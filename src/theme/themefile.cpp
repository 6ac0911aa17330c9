#include "theme/themefile.h"

#include "platform/posixfile.h"
#include "theme/themeerror.h"

#include <cerrno>

namespace pigmara
{

namespace ThemeFile
{
namespace
{

using Kind = ThemeError::Kind;

[[noreturn]] void fail(Kind kind, const QString &path, const FailureReason &reason)
{
    throw ThemeError(kind, path, reason);
}

} // namespace

QByteArray read(const QString &path, qint64 limit, const FailureReason &tooLarge)
{
    // Looked at without opening it: opening a named pipe would wait for a writer.
    const PosixFile::Look look = PosixFile::look(path);
    if (look.errorNumber != 0)
        fail(Kind::Unreadable, path, FailureReason::system(look.errorNumber));
    if (look.kind == PosixFile::Look::Kind::Folder)
        fail(Kind::Unreadable, path, FailureReason::system(EISDIR));
    if (look.kind != PosixFile::Look::Kind::Regular)
        fail(Kind::Unreadable, path, FailureReason::of(FailureReason::Code::NotRegularFile));
    // Without blocking: a pipe put in its place since it was looked at is read empty, not
    // waited on.
    PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (!fd.isOpen())
        fail(Kind::Unreadable, path, FailureReason::system(errno));
    std::optional<QByteArray> bytes = PosixFile::readAll(fd.get(), limit);
    if (!bytes)
        fail(Kind::Unreadable, path, FailureReason::system(errno));
    if (bytes->size() > limit)
        fail(Kind::TooLarge, path, tooLarge);
    return *std::move(bytes);
}

int lookError(const QString &path)
{
    return PosixFile::look(path).errorNumber;
}

bool sameFile(const QString &a, const QString &b)
{
    return PosixFile::sameFile(a, b);
}

} // namespace ThemeFile

} // namespace pigmara
