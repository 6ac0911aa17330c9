/*
 * Runs a piece of test work without root's power to ignore permission bits: in the calling process
 * when that is not root, otherwise in a forked child that drops to an unprivileged id. The child's
 * ProfileError text travels back through a pipe and its outcome through the exit status, and the
 * parent joins both into one ChildResult.
 */
#include "filetesthelpers.h"

#include "profile/profileerror.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace FileTest
{

ChildResult runUnprivileged(const std::function<void()> &work)
{
    ChildResult result;
    if (geteuid() != 0) {
        result.ran = true;
        try {
            work();
        } catch (const ProfileError &e) {
            result.error = e.message();
        }
        return result;
    }
    int channel[2];
    if (pipe(channel) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0)
        return result;
    // The ids go in the order groups, group, user: after setuid the child could no longer change
    // the other two.
    if (child == 0) {
        close(channel[0]);
        // No supplementary groups either: root's own would still open files for the child.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        int status = 0;
        QByteArray message;
        try {
            work();
        } catch (const ProfileError &e) {
            message = e.message().toUtf8();
            status = 1;
        } catch (...) {
            status = 2;
        }
        if (!message.isEmpty() && write(channel[1], message.constData(), message.size()) < 0)
            status = 2;
        _exit(status);
    }
    // The parent's own copy of the write end must go first, or the read loop below would never see
    // the end of the pipe.
    close(channel[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Codes 0 to 2 mean that work ran; 3 means the ids could not be dropped and -1 that the child
    // did not exit normally.
    result.ran = code >= 0 && code <= 2;
    result.error = QString::fromUtf8(message);
    if (code == 2)
        result.error = QStringLiteral("<unexpected failure in the child>");
    return result;
}

} // namespace FileTest
