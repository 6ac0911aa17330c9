/*
 * Turns file failures into reasons: one function throws a system error together with its path, the
 * other only returns a reason carrying the size limit.
 */
#include "platform/filemessages.h"

#include "platform/filesizelimit.h"

namespace pigmara
{

namespace FileMessages
{

void throwWriteFailure(const QString &path, int errorNumber, const QString &qtText)
{
    throw ProfileError::writeFailed(path, FailureReason::system(errorNumber, qtText));
}

FailureReason tooLarge()
{
    FailureReason reason = FailureReason::of(FailureReason::Code::TooLarge);
    reason.limit = MaxProfileFileSize;
    return reason;
}

} // namespace FileMessages

} // namespace pigmara
