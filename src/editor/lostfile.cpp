#include "editor/lostfile.h"

#include <QThread>

#include <utility>

namespace pigmara
{

namespace LostFile
{
namespace
{

// An editor that truncates its file and writes it again in pieces is done well within the
// reads.
constexpr unsigned long ReadAgainAfterMs = 100;

std::function<void()> &waitSeam()
{
    static std::function<void()> wait;
    return wait;
}

} // namespace

bool holdsNothing(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

void waitBeforeReadingAgain()
{
    if (waitSeam())
        waitSeam()();
    else
        QThread::msleep(ReadAgainAfterMs);
}

void setWaitBeforeReadingAgain(std::function<void()> wait)
{
    waitSeam() = std::move(wait);
}

EditorFileError failure(const QString &path, const QString &section, int still, int read,
                        Failure::Command command)
{
    FailureReason reason = FailureReason::of(FailureReason::Code::LostWhatWasRead);
    reason.name = section;
    reason.number = still;
    reason.limit = read;
    return EditorFileError(Failure::Step::Write, path, reason, command);
}

} // namespace LostFile

} // namespace pigmara
