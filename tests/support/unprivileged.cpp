/*
 * Runs work in a forked child, as another user if asked, and brings the outcome back: the exit
 * code says how it ended, a pipe carries the exception's text. failureWithoutRoot needs the child
 * only when the process is root, because file permissions do not hold root back.
 * ReachableTemporaryDir uses the same child to check that its folder can be entered by that other
 * user.
 */
#include "unprivileged.h"

#include <QDir>
#include <QFile>

#include <exception>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pigmara
{

namespace
{

enum ChildCode {
    Succeeded = 0,
    Failed = 1,
    OtherError = 2,
    NoUser = 3,
    NoProbe = 91,
    Unreachable = 92
};

const uid_t Nobody = 65534;

bool canRead(const QString &probe)
{
    return probe.isEmpty() || QFile(probe).open(QIODevice::ReadOnly);
}

// The groups change before setuid, because afterwards the process has no right to change them.
// With uid 0 nothing changes and groups is ignored.
[[noreturn]] void runAsChild(int out, const std::function<void()> &work, uid_t uid,
                             const std::vector<gid_t> &groups)
{
    // Only the groups given: root's own would still open files for the child.
    if (uid != 0 &&
        (setgroups(groups.size(), groups.data()) != 0 || setgid(Nobody) != 0 || setuid(uid) != 0))
        _exit(NoUser);
    int code = Succeeded;
    QByteArray message;
    try {
        work();
    } catch (const std::exception &e) {
        code = Failed;
        message = e.what();
    } catch (...) {
        code = OtherError;
    }
    qsizetype done = 0;
    while (done < message.size()) {
        // write may take only part of the message, so the loop goes on from done.
        const ssize_t n = write(out, message.constData() + done, size_t(message.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    // _exit skips the exit handlers and static destructors copied from the parent.
    _exit(code);
}

} // namespace

ChildExit runInChild(const std::function<void()> &work, uid_t uid,
                     const std::vector<gid_t> &groups)
{
    ChildExit result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        runAsChild(fds[1], work, uid, groups);
    }
    // While the parent holds this write end open, the read loop below would never see the end of
    // the pipe.
    close(fds[1]);
    QByteArray message;
    char buffer[4096];
    ssize_t n;
    // Reading comes before waitpid: a child whose message overfills the pipe would otherwise block
    // while the parent waits for it.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.message = QString::fromUtf8(message);
    return result;
}

// An empty string means the work succeeded, nullopt that no verdict was reached. As root, the work
// changes only the child's memory, while its changes to files remain.
std::optional<QString> failureWithoutRoot(const QString &probe, const std::function<void()> &work)
{
    if (geteuid() != 0) {
        if (!canRead(probe))
            return std::nullopt;
        try {
            work();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    const ChildExit child = runInChild(
        [&] {
            // Leaving with a code of its own keeps an unreadable probe from counting as a failure
            // of the work.
            if (!canRead(probe))
                _exit(NoProbe);
            work();
        },
        Nobody);
    switch (child.code) {
    case Succeeded:
        return QString();
    case Failed:
        return child.message;
    case OtherError:
        return QStringLiteral("(not a std::exception)");
    default:
        return std::nullopt;
    }
}

std::optional<QString> failureWithoutRoot(const std::function<void()> &work)
{
    return failureWithoutRoot(QString(), work);
}

ReachableTemporaryDir::ReachableTemporaryDir()
{
    QStringList bases = {QDir::tempPath(), QStringLiteral("/tmp")};
    bases.removeDuplicates();
    for (const QString &base : bases) {
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/pigmara-XXXXXX"));
        // QTemporaryDir makes its folder for the owner alone, so others need these rights to
        // enter.
        if (!dir->isValid() ||
            !QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther)) {
            if (!m_dir)
                m_whyNot = QStringLiteral("no temporary folder can be made in ") + base;
            continue;
        }
        int code = Succeeded;
        if (geteuid() == 0) {
            const QByteArray path = QFile::encodeName(dir->path());
            code = runInChild(
                       [&] {
                           // The check also fails when a parent folder bars the way, which the
                           // folder's own permissions cannot cure.
                           if (access(path.constData(), X_OK) != 0)
                               _exit(Unreachable);
                       },
                       Nobody)
                       .code;
        }
        if (code == Succeeded) {
            m_dir = std::move(dir);
            m_whyNot.clear();
            return;
        }
        if (!m_dir)
            m_dir = std::move(dir); // still a folder for this process
        // Any other code means the child could not do the check, so the next base is not tried.
        if (code != Unreachable) {
            m_whyNot = QStringLiteral("cannot run as the user nobody here");
            return;
        }
        m_whyNot = QStringLiteral("the user nobody cannot enter a folder in ") + base;
    }
}

} // namespace pigmara
