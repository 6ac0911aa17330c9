#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pigmara
{

// How a child process made by runInChild ended.
struct ChildExit {
    // 0: work returned; 1: it threw a std::exception; 2: it threw something else; 3: the child
    // could not become the user; any other code work gave _exit itself; -1: no child could be
    // made, or it did not exit (a signal).
    int code = -1;
    QString message; // what() of the exception work threw (a Failure's plain description)
};

// Runs work in a child process, as the user uid (group 65534, with the supplementary groups
// given) unless uid is 0, and waits for it: for work that must not touch this process, or that
// ends the process part of the way (::_exit) as a crash would.
// (The user and groups are uid_t and gid_t, both unsigned, which Windows does not name.) On
// Windows no child is made.
ChildExit runInChild(const std::function<void()> &work, unsigned uid = 0,
                     const std::vector<unsigned> &groups = {});

// Runs work where permission bits apply. The tests run as root, whom they do not stop, so there
// the work runs in a child process that has given up root (user and group 65534, no
// supplementary groups); without root it runs here. Returns what() of the exception the work
// threw (for a Failure its plain description: step, path, reason code, error number), an empty
// text when it succeeded, and nullopt when no such process could be had (the caller skips). With a
// probe, also nullopt when that process cannot read the probe file: the folders above it are
// closed to it, so a refusal would prove nothing about the file itself. On Windows, where a
// read-only mark stops an administrator too, the work runs here.
std::optional<QString> failureWithoutRoot(const std::function<void()> &work);
std::optional<QString> failureWithoutRoot(const QString &probe, const std::function<void()> &work);

// A temporary folder (mode 0755) that the user failureWithoutRoot works as may enter: in the
// system's temporary folder where that user can reach it there, else in /tmp, as the folders
// above the usual temporary folder (a home, a folder made by mktemp) may be closed to others.
// Without root that user is this one, and any temporary folder will do. Where that user can have
// neither, it is still a temporary folder for this process, and whyNot() says why that user
// cannot work in it: a test that needs it then skips with that reason.
class ReachableTemporaryDir
{
public:
    ReachableTemporaryDir();
    bool isValid() const { return m_dir && m_dir->isValid(); }
    QString path() const { return isValid() ? m_dir->path() : QString(); }
    QString filePath(const QString &name) const { return path() + u'/' + name; }
    // Empty when the unprivileged user can enter the folder.
    const QString &whyNot() const { return m_whyNot; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_whyNot;
};

} // namespace pigmara
