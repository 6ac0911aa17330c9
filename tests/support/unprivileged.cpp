#include "unprivileged.h"

#include "model/failure.h"

#include <QFile>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

enum ChildExit { Succeeded = 0, Failed = 1, OtherError = 2, NoDrop = 90, NoProbe = 91 };

bool canRead(const QString &probe)
{
    return probe.isEmpty() || QFile(probe).open(QIODevice::ReadOnly);
}

std::optional<QString> runHere(const QString &probe, const std::function<void()> &work)
{
    if (!canRead(probe))
        return std::nullopt;
    try {
        work();
        return QString();
    } catch (const Failure &e) {
        return e.message();
    }
}

[[noreturn]] void runInChild(int out, const QString &probe, const std::function<void()> &work)
{
    const gid_t nobody = 65534;
    // No supplementary groups either: root's own would still open files for the child.
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
        _exit(NoDrop);
    if (!canRead(probe))
        _exit(NoProbe);
    int code = Succeeded;
    QByteArray message;
    try {
        work();
    } catch (const Failure &e) {
        code = Failed;
        message = e.message().toUtf8();
    } catch (...) {
        code = OtherError;
    }
    qsizetype done = 0;
    while (done < message.size()) {
        const ssize_t n = write(out, message.constData() + done, size_t(message.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    _exit(code);
}

} // namespace

std::optional<QString> failureWithoutRoot(const QString &probe, const std::function<void()> &work)
{
    if (geteuid() != 0)
        return runHere(probe, work);
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        runInChild(fds[1], probe, work);
    }
    close(fds[1]);
    QByteArray message;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return std::nullopt;
    switch (WEXITSTATUS(status)) {
    case Succeeded:
        return QString();
    case Failed:
        return QString::fromUtf8(message);
    case OtherError:
        return QStringLiteral("(not a Failure)");
    default:
        return std::nullopt;
    }
}

std::optional<QString> failureWithoutRoot(const std::function<void()> &work)
{
    return failureWithoutRoot(QString(), work);
}
