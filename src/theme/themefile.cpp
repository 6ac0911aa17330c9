#include "theme/themefile.h"

#include "platform/posixfile.h"
#include "theme/themeerror.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>

namespace ThemeFile
{
namespace
{

using Kind = ThemeError::Kind;

[[noreturn]] void fail(Kind kind, const QString &path, const FailureReason &reason)
{
    throw ThemeError(kind, path, reason);
}

std::filesystem::file_status statusOf(const QString &path, std::error_code &error)
{
    // The name's own bytes, as the file system has them.
    return std::filesystem::status(PosixFile::encodeName(path).toStdString(), error);
}

} // namespace

QByteArray read(const QString &path, qint64 limit, const FailureReason &tooLarge)
{
    std::error_code error;
    const std::filesystem::file_status status = statusOf(path, error);
    if (error)
        fail(Kind::Unreadable, path, FailureReason::system(error.value()));
    if (std::filesystem::is_directory(status))
        fail(Kind::Unreadable, path, FailureReason::system(EISDIR));
    if (!std::filesystem::is_regular_file(status))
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
    std::error_code error;
    statusOf(path, error);
    return error.value();
}

bool sameFile(const QString &a, const QString &b)
{
    return PosixFile::sameFile(a, b);
}

} // namespace ThemeFile
