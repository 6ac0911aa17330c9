#include "profile/atomicreplace.h"

#include "profile/filemessages.h"
#include "profile/profileerror.h"
#include "profile/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

ReplaceFault &replaceFault()
{
    static ReplaceFault fault;
    return fault;
}

int injectedFault(ReplaceStep step)
{
    return replaceFault() ? replaceFault()(step) : 0;
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// The fallback for a folder that forbids new files: overwrite the file's bytes where they are.
// Not atomic, so on failure the old bytes are written back.
bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QByteArray &old)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.flush() && file.resize(bytes.size()) &&
        syncToDisk(file))
        return true;
    const int errorNumber = errno;
    const QString qtText = file.errorString();
    file.unsetError();
    if (file.seek(0) && file.write(old) == old.size() && file.flush() && file.resize(old.size()) &&
        syncToDisk(file))
        FileMessages::throwWriteFailure(path, errorNumber, qtText);
    // The user must know that this file may now be damaged, not just unchanged.
    throw ProfileError(
        ProfileError::Kind::WriteFailed,
        FileMessages::cannotWrite(path, systemReason(errorNumber, qtText) +
                                            QStringLiteral("。元の内容にも戻せませんでした")));
}

} // namespace

void setAtomicReplaceFault(ReplaceFault fault)
{
    replaceFault() = std::move(fault);
}

void replaceFile(const QString &path, const QByteArray &bytes, const QByteArray *old)
{
    const QFileInfo info(path);
    errno = 0;
    if (old && !info.isWritable())
        FileMessages::throwWriteFailure(path, errno == EROFS ? EROFS : EACCES, QString());

    QSaveFile file(path);
    file.setDirectWriteFallback(false); // our own fallback below keeps the old bytes safe
    errno = 0;
    if (const int fault = injectedFault(ReplaceStep::CreateTemporary))
        FileMessages::throwWriteFailure(path, fault, QString());
    if (!file.open(QIODevice::WriteOnly)) {
        const int errorNumber = errno;
        const bool folderForbids = errorNumber == EACCES || errorNumber == EPERM ||
                                   !QFileInfo(info.absolutePath()).isWritable();
        if (old && folderForbids && rewriteInPlace(path, bytes, *old))
            return;
        if (errorNumber == ENOENT && !info.absoluteDir().exists())
            throw ProfileError(
                ProfileError::Kind::WriteFailed,
                FileMessages::cannotWrite(path, QStringLiteral("フォルダーが見つかりません")));
        FileMessages::throwWriteFailure(path, errorNumber, file.errorString());
    }

    // Until commit() the temporary file is removed whenever we leave (cancelWriting, destructor).
    auto fail = [&](int errorNumber) {
        const QString qtText = file.errorString();
        file.cancelWriting();
        file.commit(); // discards the temporary file now
        FileMessages::throwWriteFailure(path, errorNumber, qtText);
    };
    if (const int fault = injectedFault(ReplaceStep::Write))
        fail(fault);
    if (file.write(bytes) != bytes.size())
        fail(errno);
    if (const int fault = injectedFault(ReplaceStep::Flush))
        fail(fault);
    if (!file.flush())
        fail(errno);
    if (const int fault = injectedFault(ReplaceStep::Commit))
        fail(fault);
    errno = 0;
    if (!file.commit())
        FileMessages::throwWriteFailure(path, errno, file.errorString());
}
