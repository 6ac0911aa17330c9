// What every write keeps: the file's metadata and links, other writers' changes, short names of
// its own for temporary files, and a safe path where the file cannot be replaced by a rename.

#include "failuredata.h"
#include "platform/profileerror.h"
#include "platform/putbacknotice.h"
#include "platform/writefault.h"
#include "profile/inifile.h"
#include "testfiles.h"
#include "testtext.h"
#include "unprivileged.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <thread>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

QByteArray name(const QString &path)
{
    return QFile::encodeName(path);
}

const QByteArray original = "; comment\r\n[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n";
const QList<IniEntry> change = {{s("C[TXT]"), s("1,1,123456,abcdef,0")}};
const QByteArray changed = "; comment\r\n[SakuraColor]\r\nC[TXT]=1,1,123456,abcdef,0\r\n";

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(name(path).constData(), &status);
    return status;
}

class WriteSafety : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ::chmod(name(m_dir.path()).constData(), 0777);
        m_path = m_dir.filePath(s("x.col"));
        m_state = m_dir.filePath(s("state"));
        ASSERT_TRUE(QDir().mkdir(m_state));
        ::chmod(name(m_state).constData(), 0777);
        m_hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", name(m_state));
    }
    void TearDown() override
    {
        setWriteFault({});
        if (m_hadState)
            qputenv("XDG_STATE_HOME", m_oldState);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    // The copies of old bytes kept for writes in place: none once a write is over.
    QStringList keptCopies() const { return entries(m_state + s("/pigmara")); }
    // The failure of a write of change, if it fails.
    std::optional<ProfileError> failedWrite(const QString &path)
    {
        try {
            IniFile::writeEntries(path, s("SakuraColor"), change);
        } catch (const ProfileError &e) {
            return e;
        }
        return std::nullopt;
    }
    // The plain description of the failure of a write of change, "" when it succeeds.
    std::optional<ProfileError> failedWrite() { return failedWrite(m_path); }
    QString write(const QString &path)
    {
        const std::optional<ProfileError> failure = failedWrite(path);
        return failure ? describedAs(*failure) : QString();
    }
    QString write() { return write(m_path); }
    FailureData writeFailure(FailureReason::Code code, int errorNumber = 0) const
    {
        return {Failure::Step::Write, m_path, code, errorNumber};
    }

    ReachableTemporaryDir m_dir; // where nobody writes too
    QString m_path;
    QString m_state;
    bool m_hadState = false;
    QByteArray m_oldState;
};

// Names up to the system's limit of 255 bytes can be written, and the temporary file is not seen
// once the write is over.
TEST_F(WriteSafety, TheLongestNamesCanBeWritten)
{
    for (const QString &fileName : {QString(85, u'あ'), QString(251, u'x') + s(".col")}) {
        ASSERT_EQ(name(fileName).size(), 255);
        m_path = m_dir.filePath(fileName);
        ASSERT_TRUE(writeBytes(m_path, original));
        EXPECT_EQ(write(), QString());
        EXPECT_EQ(readBytes(m_path), changed);
        EXPECT_TRUE(QFile::remove(m_path));
    }
    EXPECT_EQ(entries(m_dir.path()), QStringList{s("state")});
}

// A write killed before its rename leaves one temporary file of ours; the next write to that
// file removes it, and nobody else's file.
TEST_F(WriteSafety, ALeftoverOfAKilledWriteIsRemovedByTheNextWrite)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const QStringList others = {s(".pigmara-0123456789abcdef.tmp"), s("x.col.ZeDbIU"), s("y.col")};
    for (const QString &other : others)
        ASSERT_TRUE(writeBytes(m_dir.filePath(other), "theirs"));
    for (int kill = 0; kill < 3; ++kill) {
        const int code = runInChild([&] {
                             setWriteFault([](WriteStep step) {
                                 if (step == WriteStep::Commit)
                                     ::_exit(9); // killed with the temporary file written
                                 return 0;
                             });
                             write();
                         }).code;
        ASSERT_EQ(code, 9);
    }
    QStringList left = entries(m_dir.path());
    left.removeOne(s("state"));
    EXPECT_EQ(left.size(), others.size() + 2) << left.join(u' ').toStdString();
    EXPECT_EQ(readBytes(m_path), original);

    EXPECT_EQ(write(), QString());
    EXPECT_EQ(readBytes(m_path), changed);
    QStringList expected = others + QStringList{s("state"), s("x.col")};
    expected.sort();
    EXPECT_EQ(entries(m_dir.path()), expected);
    for (const QString &other : others)
        EXPECT_EQ(readBytes(m_dir.filePath(other)), QByteArray("theirs"));
}

// Another program changing the file while we write it: the edit is made again on its content,
// so its change and ours are both in the file; when it keeps changing, the write fails saying so.
TEST_F(WriteSafety, AChangeMadeDuringTheWriteIsKept)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "renamed");
        ASSERT_TRUE(writeBytes(m_path, original));
        const QString link = m_dir.filePath(s("link.col"));
        QFile::remove(link);
        if (inPlace) {
            ASSERT_EQ(::link(name(m_path).constData(), name(link).constData()), 0);
        }
        int changes = 2;
        setWriteFault([&](WriteStep step) {
            if (step == WriteStep::Commit && changes-- > 0) {
                QFile file(m_path);
                EXPECT_TRUE(file.open(QIODevice::Append));
                file.write("added=" + QByteArray::number(changes) + "\r\n");
            }
            return 0;
        });
        EXPECT_EQ(write(), QString());
        EXPECT_EQ(readBytes(m_path), changed + "added=1\r\nadded=0\r\n");

        ASSERT_TRUE(writeBytes(m_path, original));
        changes = 1000;
        const std::optional<ProfileError> failure = failedWrite();
        ASSERT_TRUE(failure);
        EXPECT_EQ(FailureData::of(*failure), writeFailure(FailureReason::Code::ChangedTooOften));
        EXPECT_TRUE(readBytes(m_path).startsWith(original));
        EXPECT_FALSE(readBytes(m_path).contains("abcdef"));
        setWriteFault({});
        QStringList left = entries(m_dir.path());
        EXPECT_EQ(left, inPlace ? (QStringList{s("link.col"), s("state"), s("x.col")})
                                : (QStringList{s("state"), s("x.col")}));
        EXPECT_EQ(keptCopies(), QStringList());
    }
}

// Another writer that shares no lock with us replaces the file between our last look at it and
// our swap: its file is not lost, whether the system exchanges the two files or has no such call
// (the file read is moved aside then), and our edit is made again on it.
TEST_F(WriteSafety, AFileReplacedJustBeforeTheSwapIsKept)
{
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchange" : "no exchange");
        ASSERT_TRUE(writeBytes(m_path, original));
        int swaps = 0;
        setWriteFault([&](WriteStep step) {
            if (step != WriteStep::Exchange)
                return 0;
            if (swaps++ == 0) {
                const QString theirs = m_dir.filePath(s("theirs"));
                EXPECT_TRUE(writeBytes(theirs, original + "theirs=1\r\n"));
                EXPECT_EQ(::rename(name(theirs).constData(), name(m_path).constData()), 0);
            }
            return exchange ? 0 : EINVAL;
        });
        EXPECT_EQ(write(), QString());
        EXPECT_EQ(readBytes(m_path), changed + "theirs=1\r\n");
        EXPECT_EQ(swaps, 2);
        EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
    }
}

// A writer without the exchange killed between its two renames leaves the file read under a name
// of its own and none in its place: the next read or write, after waiting for that writer, puts it
// back, and a write makes its edit on it rather than on a new empty file.
TEST_F(WriteSafety, AFileMovedAsideByAKilledWriterIsPutBack)
{
    const QString aside = m_dir.filePath(
        s(".pigmara-") +
        QString::fromLatin1(QCryptographicHash::hash("x.col", QCryptographicHash::Sha256).toHex())
            .left(16) +
        s("-12ab.old"));
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "read" : "write");
        ASSERT_TRUE(writeBytes(aside, original));
        if (read) {
            EXPECT_EQ(IniFile::read(m_path).read(s("SakuraColor"), s("C[TXT]"), QString()),
                      s("1,0,000000,ffffff,0"));
            EXPECT_EQ(readBytes(m_path), original);
        } else {
            EXPECT_EQ(write(), QString());
            EXPECT_EQ(readBytes(m_path), changed);
        }
        EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
        QFile::remove(m_path);
    }
}

// A file that another program makes while we make it anew is not replaced: our edit is made on it.
TEST_F(WriteSafety, AFileMadeMeanwhileIsEditedNotReplaced)
{
    bool made = false;
    setWriteFault([&](WriteStep step) {
        if (step == WriteStep::Commit && !made) {
            made = true;
            EXPECT_TRUE(writeBytes(m_path, "; theirs\r\n"));
        }
        return 0;
    });
    EXPECT_EQ(write(), QString());
    EXPECT_EQ(readBytes(m_path),
              QByteArray("; theirs\r\n[SakuraColor]\r\nC[TXT]=1,1,123456,abcdef,0\r\n"));
    EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
}

// A writer without the exchange leaves no file in its place between its two renames. A write that
// found no file and makes one in that moment is replaced by that writer's second rename, so it is
// not done: it takes its file out again, waits for the other writer, and makes its edit on the
// file that writer puts in.
TEST_F(WriteSafety, AFileMadeWhileAnotherWriterHasTheFileAsideIsNotLost)
{
    const QString aside = m_dir.filePath(
        s(".pigmara-") +
        QString::fromLatin1(QCryptographicHash::hash("x.col", QCryptographicHash::Sha256).toHex())
            .left(16) +
        s("-34cd.old"));
    std::thread other;
    setWriteFault([&](WriteStep step) {
        if (step == WriteStep::Commit && !other.joinable()) {
            EXPECT_TRUE(writeBytes(aside, original)); // the file it read, moved aside
            other = std::thread([&] {
                QThread::msleep(500);
                const QString theirs = m_dir.filePath(s("theirs"));
                EXPECT_TRUE(writeBytes(theirs, original + "theirs=1\r\n"));
                EXPECT_EQ(::rename(name(theirs).constData(), name(m_path).constData()), 0);
                EXPECT_EQ(::unlink(name(aside).constData()), 0);
            });
        }
        return 0;
    });
    EXPECT_EQ(write(), QString());
    ASSERT_TRUE(other.joinable());
    other.join();
    EXPECT_EQ(readBytes(m_path), changed + "theirs=1\r\n");
    EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
}

// Two processes of ours each adding their own keys to one file: every key is there at the end.
TEST_F(WriteSafety, WritersOfOursAreSerialised)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    constexpr int Keys = 150;
    auto addKeys = [&](char who) {
        return [&, who] {
            for (int k = 0; k < Keys; ++k)
                IniFile::writeEntries(m_path, s("Keys"),
                                      {{QString(QLatin1Char(who)) + QString::number(k), s("1")}});
        };
    };
    const pid_t first = ::fork();
    if (first == 0)
        ::_exit(runInChild(addKeys('a')).code);
    const ChildExit second = runInChild(addKeys('b'));
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(second.code, 0) << second.message.toStdString();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const IniDocument document = IniFile::read(m_path);
    int missing = 0;
    for (const char who : {'a', 'b'})
        for (int k = 0; k < Keys; ++k)
            missing += document.read(s("Keys"), QString(QLatin1Char(who)) + QString::number(k),
                                     QString()) != s("1");
    EXPECT_EQ(missing, 0);
}

// Two writers through two views of one folder, where one's folder lock does not hold the other
// (a FUSE view, a network file system without locks): each write has a temporary file of its own
// that the other leaves alone, and is put in place only over the file it read, so no write
// reported done is lost and the file keeps its mode. So also where the file system has no
// exchange of two files: made so by a test seam, and through two real bindfs views.
enum class Views { SharingNoLock, SharingNoLockNorExchange, Bindfs };

void PrintTo(Views views, std::ostream *os)
{
    *os << (views == Views::SharingNoLock              ? "no lock"
            : views == Views::SharingNoLockNorExchange ? "no lock, no exchange"
                                                       : "two bindfs views");
}

class WritersSharingNoLock : public WriteSafety, public testing::WithParamInterface<Views>
{
protected:
    void TearDown() override
    {
        for (const QString &view : m_mounted)
            ::umount2(name(view).constData(), MNT_DETACH);
        WriteSafety::TearDown();
    }
    // Mounts a bindfs view of folder at view; empty, or why it cannot here.
    QString mountView(const QString &folder, const QString &view)
    {
        if (!QDir().mkdir(view))
            return s("cannot make ") + view;
        QProcess bindfs;
        bindfs.start(s("bindfs"), {folder, view});
        if (!bindfs.waitForFinished(20000) || bindfs.exitStatus() != QProcess::NormalExit ||
            bindfs.exitCode() != 0)
            return s("bindfs cannot mount a view here: ") + bindfs.errorString() + u' ' +
                   QString::fromLocal8Bit(bindfs.readAllStandardError());
        m_mounted.append(view);
        return QString();
    }
    QStringList m_mounted;
};

TEST_P(WritersSharingNoLock, LoseNothing)
{
    const Views views = GetParam();
    QString folder = m_dir.path();
    QString paths[2] = {m_path, m_path};
    if (views == Views::Bindfs) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a bindfs view needs root";
        if (QStandardPaths::findExecutable(s("bindfs")).isEmpty())
            GTEST_SKIP() << "no bindfs here (scripts/setup installs it)";
        folder = m_dir.filePath(s("files"));
        ASSERT_TRUE(QDir().mkdir(folder));
        m_path = folder + s("/x.col");
        for (int i = 0; i < 2; ++i) {
            const QString view = m_dir.filePath(s("view") + QString::number(i));
            const QString whyNot = mountView(folder, view);
            if (!whyNot.isEmpty())
                GTEST_SKIP() << whyNot.toStdString();
            paths[i] = view + s("/x.col");
        }
    }
    ASSERT_TRUE(writeBytes(m_path, original));
    ASSERT_EQ(::chmod(name(m_path).constData(), 0640), 0);
    constexpr int Keys = 220;
    const QString done = m_dir.filePath(s("done"));
    auto addKeys = [&](int who) {
        return [&, who] {
            setWriteFault([views](WriteStep step) {
                if (views == Views::Bindfs)
                    return 0;
                if (step == WriteStep::LockFolder)
                    return ENOLCK;
                return step == WriteStep::Exchange && views == Views::SharingNoLockNorExchange
                           ? EINVAL
                           : 0;
            });
            QFile log(done + QString::number(who));
            if (!log.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                ::_exit(3);
            for (int k = 0; k < Keys; ++k) {
                const QString key = QString(QLatin1Char('a' + who)) + QString::number(k);
                try {
                    IniFile::writeEntries(paths[who], s("Keys"), {{key, s("1")}});
                    log.write(key.toLatin1() + '\n');
                } catch (const ProfileError &) {
                    // reported: not a lost write
                }
            }
        };
    };
    const pid_t first = ::fork();
    if (first == 0)
        ::_exit(runInChild(addKeys(0)).code);
    const ChildExit second = runInChild(addKeys(1));
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_EQ(second.code, 0) << second.message.toStdString();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const IniDocument document = IniFile::read(m_path);
    int reported = 0;
    int lost = 0;
    for (const int who : {0, 1}) {
        for (const QByteArray &key : readBytes(done + QString::number(who)).split('\n')) {
            if (key.isEmpty())
                continue;
            ++reported;
            lost += document.read(s("Keys"), QString::fromLatin1(key), QString()) != s("1");
        }
    }
    std::cout << "two writers sharing no lock (" << testing::PrintToString(views)
              << "): " << reported << " of " << 2 * Keys << " writes reported done, " << lost
              << " of them lost\n";
    EXPECT_EQ(lost, 0);
    EXPECT_GT(reported, Keys);
    EXPECT_EQ(statusOf(m_path).st_mode & 07777, 0640u);
    // A file renamed over while a handle through a view was still open is kept by FUSE under a
    // ".fuse_hidden" name until that handle's release, which reaches bindfs only after the
    // writer's close has returned: give it time to go before counting what is left.
    const auto fuseHidden = [&] {
        return !entries(folder).filter(QRegularExpression(s("^\\.fuse_hidden"))).isEmpty();
    };
    for (int wait = 0; views == Views::Bindfs && wait < 100 && fuseHidden(); ++wait)
        QThread::msleep(100);
    QStringList left = entries(folder);
    left.removeAll(s("done0"));
    left.removeAll(s("done1"));
    left.removeAll(s("state"));
    EXPECT_EQ(left, QStringList{s("x.col")});
}

INSTANTIATE_TEST_SUITE_P(WriteSafety, WritersSharingNoLock,
                         testing::Values(Views::SharingNoLock, Views::SharingNoLockNorExchange,
                                         Views::Bindfs),
                         [](const testing::TestParamInfo<Views> &info) {
                             switch (info.param) {
                             case Views::SharingNoLock:
                                 return std::string("WithTheExchange");
                             case Views::SharingNoLockNorExchange:
                                 return std::string("WithoutTheExchange");
                             case Views::Bindfs:
                                 break;
                             }
                             return std::string("ThroughTwoBindfsViews");
                         });

// Exact mode bits, owner and group, as root writes them.
TEST_F(WriteSafety, ModeOwnerAndGroupAreKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    ASSERT_TRUE(writeBytes(m_path, original));
    if (::chown(name(m_path).constData(), 1234, 1235) != 0) // root of a user namespace
        GTEST_SKIP() << "cannot give a file another owner here: " << std::strerror(errno);
    for (const mode_t mode : {0400, 0444, 0600, 0640, 0664, 0755}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(writeBytes(m_path, original));
        ASSERT_EQ(::chown(name(m_path).constData(), 1234, 1235), 0);
        ASSERT_EQ(::chmod(name(m_path).constData(), mode), 0);
        EXPECT_EQ(write(), QString());
        EXPECT_EQ(readBytes(m_path), changed);
        const struct stat status = statusOf(m_path);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(status.st_uid, 1234u);
        EXPECT_EQ(status.st_gid, 1235u);
        EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
    }
}

// A POSIX ACL as the system stores it: the owner, user 1234, the group, the mask, others.
QByteArray accessList()
{
    QByteArray out;
    auto add32 = [&](quint32 v) { out.append(reinterpret_cast<const char *>(&v), 4); };
    auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        out.append(reinterpret_cast<const char *>(&tag), 2);
        out.append(reinterpret_cast<const char *>(&permissions), 2);
        add32(id);
    };
    add32(2);
    entry(0x01, 6, quint32(-1));
    entry(0x02, 6, 1234);
    entry(0x04, 4, quint32(-1));
    entry(0x10, 6, quint32(-1));
    entry(0x20, 4, quint32(-1));
    return out;
}

QByteArray attribute(const QString &path, const char *key)
{
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(name(path).constData(), key, value.data(), value.size());
    return n < 0 ? QByteArray("<none>") : value.left(n);
}

TEST_F(WriteSafety, ExtendedAttributesAndTheAclAreKept)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const QByteArray acl = accessList();
    if (::setxattr(name(m_path).constData(), "user.origin", "editor", 6, 0) != 0)
        GTEST_SKIP() << "no extended attributes on this file system: " << std::strerror(errno);
    const bool withAcl = ::setxattr(name(m_path).constData(), "system.posix_acl_access",
                                    acl.constData(), acl.size(), 0) == 0;
    const mode_t mode = statusOf(m_path).st_mode & 07777;
    EXPECT_EQ(write(), QString());
    EXPECT_EQ(readBytes(m_path), changed);
    EXPECT_EQ(attribute(m_path, "user.origin"), QByteArray("editor"));
    if (!withAcl)
        GTEST_SKIP() << "no POSIX ACLs on this file system";
    EXPECT_EQ(attribute(m_path, "system.posix_acl_access"), acl);
    EXPECT_EQ(statusOf(m_path).st_mode & 07777, mode);
}

// A file with other hard links stays one file with them: written in place.
TEST_F(WriteSafety, HardLinksStayOneFile)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const QString other = m_dir.filePath(s("other.col"));
    ASSERT_EQ(::link(name(m_path).constData(), name(other).constData()), 0);
    const ino_t inode = statusOf(m_path).st_ino;
    EXPECT_EQ(write(), QString());
    EXPECT_EQ(readBytes(other), changed);
    EXPECT_EQ(statusOf(m_path).st_ino, inode);
    EXPECT_EQ(statusOf(m_path).st_nlink, 2u);
    EXPECT_EQ(keptCopies(), QStringList());
}

// Not permitted to give the replacement the file's owner and group (a member of the file's group
// writing it): written in place, so owner, group and mode stay.
TEST_F(WriteSafety, AGroupMembersWriteKeepsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write as another user";
    if (!m_dir.whyNot().isEmpty())
        GTEST_SKIP() << m_dir.whyNot().toStdString();
    ASSERT_TRUE(writeBytes(m_path, original));
    ASSERT_EQ(::chown(name(m_path).constData(), 1234, 2345), 0);
    ASSERT_EQ(::chmod(name(m_path).constData(), 0664), 0);
    const ChildExit member = runInChild(
        [&] { IniFile::writeEntries(m_path, s("SakuraColor"), change); }, 65534, {2345});
    ASSERT_EQ(member.code, 0) << member.message.toStdString();
    EXPECT_EQ(readBytes(m_path), changed);
    const struct stat status = statusOf(m_path);
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, 2345u);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(entries(m_dir.path()), (QStringList{s("state"), s("x.col")}));
}

// Writable files that cannot be replaced by a rename are written, not refused: another user's
// world-writable file in a sticky folder, and a file mounted over another.
TEST_F(WriteSafety, WritableFilesThatCannotBeRenamedOverAreWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write as another user and to mount";
    if (!m_dir.whyNot().isEmpty())
        GTEST_SKIP() << m_dir.whyNot().toStdString();
    const QString sticky = m_dir.filePath(s("shared"));
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(name(sticky).constData(), 01777), 0);
    m_path = sticky + s("/x.col");
    ASSERT_TRUE(writeBytes(m_path, original));
    ASSERT_EQ(::chown(name(m_path).constData(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(name(m_path).constData(), 0666), 0);
    const ChildExit other =
        runInChild([&] { IniFile::writeEntries(m_path, s("SakuraColor"), change); }, 65534);
    EXPECT_EQ(other.code, 0) << other.message.toStdString();
    EXPECT_EQ(readBytes(m_path), changed);
    EXPECT_EQ(statusOf(m_path).st_uid, 1234u);
    EXPECT_EQ(entries(sticky), QStringList{s("x.col")});

    const QString source = m_dir.filePath(s("source.col"));
    m_path = m_dir.filePath(s("mounted.col"));
    ASSERT_TRUE(writeBytes(source, original));
    ASSERT_TRUE(writeBytes(m_path, "under the mount"));
    if (::mount(name(source).constData(), name(m_path).constData(), nullptr, MS_BIND, nullptr))
        GTEST_SKIP() << "cannot bind-mount a file here: " << std::strerror(errno);
    const QString message = write();
    const QByteArray seen = readBytes(m_path);
    ::umount2(name(m_path).constData(), 0);
    EXPECT_EQ(message, QString());
    EXPECT_EQ(seen, changed);
    EXPECT_EQ(readBytes(source), changed);
}

// Where even the copy for a write in place cannot be kept, the write is refused and says why
// and what to do.
TEST_F(WriteSafety, AWriteInPlaceWithoutItsCopyIsRefused)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const QString other = m_dir.filePath(s("other.col"));
    ASSERT_EQ(::link(name(m_path).constData(), name(other).constData()), 0);
    ASSERT_TRUE(writeBytes(m_state + s("/pigmara"), "not a folder"));
    const std::optional<ProfileError> failure = failedWrite();
    ASSERT_TRUE(failure);
    EXPECT_EQ(FailureData::of(*failure), writeFailure(FailureReason::Code::CopyNotMade, ENOTDIR))
        << failure->what();
    EXPECT_EQ(failure->reason().place, m_state + s("/pigmara"));
    EXPECT_EQ(readBytes(m_path), original);

    // No folder of the user's own at all: never a copy beside the root folder.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("HOME");
    const std::optional<ProfileError> homeless = failedWrite();
    qputenv("HOME", home);
    ASSERT_TRUE(homeless);
    EXPECT_EQ(FailureData::of(*homeless), writeFailure(FailureReason::Code::NoCopyFolder));
    EXPECT_EQ(readBytes(m_path), original);
}

// A read that finds a kept copy of a write in place of its file waits for the writer; when
// another writer of ours holds the folder all the time waited, the file may be half-written and
// is not shown as good.
TEST_F(WriteSafety, AReadNeverShowsAFileThatAStuckWriterHoldsHalfWritten)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    ASSERT_EQ(::link(name(m_path).constData(), name(m_dir.filePath(s("other.col"))).constData()),
              0);
    ASSERT_EQ(runInChild([&] {
                  setWriteFault([&](WriteStep step) {
                      if (step == WriteStep::WriteInPlace) {
                          QFile file(m_path);
                          if (file.open(QIODevice::ReadWrite))
                              file.write(changed.left(40));
                          file.close();
                          ::_exit(9);
                      }
                      return 0;
                  });
                  write();
              }).code,
              9);
    const QByteArray torn = readBytes(m_path);
    setWriteFault([](WriteStep step) { return step == WriteStep::LockFolder ? ETIMEDOUT : 0; });
    try {
        const QByteArray shown = IniFile::read(m_path).bytes();
        ADD_FAILURE() << "read as good: " << shown.toStdString();
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.kind(), ProfileError::Kind::ReadFailed);
        EXPECT_EQ(FailureData::of(e), (FailureData{Failure::Step::Read, m_path,
                                                   FailureReason::Code::OtherWriterBusy}));
    }
    EXPECT_EQ(readBytes(m_path), torn);
    EXPECT_EQ(keptCopies().size(), 1);
    setWriteFault({});
    EXPECT_EQ(IniFile::read(m_path).bytes(), original);
    EXPECT_EQ(PutBackNotice::take(), QStringList{m_path});
}

// The folder of the kept copies is made for the user alone; where the user linked it to a folder
// of their own, that folder keeps its mode.
TEST_F(WriteSafety, TheCopiesFolderIsTheUsersAloneAndNeverChangedThroughALink)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    ASSERT_EQ(::link(name(m_path).constData(), name(m_dir.filePath(s("other.col"))).constData()),
              0);
    const mode_t mask = ::umask(022);
    EXPECT_EQ(write(), QString());
    EXPECT_EQ(statusOf(m_state + s("/pigmara")).st_mode & 07777, 0700u);

    const QString shared = m_dir.filePath(s("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(name(shared).constData(), 0755), 0);
    ASSERT_TRUE(QDir(m_state + s("/pigmara")).removeRecursively());
    ASSERT_TRUE(QFile::link(shared, m_state + s("/pigmara")));
    ASSERT_TRUE(writeBytes(m_path, original));
    EXPECT_EQ(write(), QString());
    ::umask(mask);
    EXPECT_EQ(readBytes(m_path), changed);
    EXPECT_EQ(statusOf(shared).st_mode & 07777, 0755u);
}

// A write in place that fails part of the way puts the old bytes back and says so. One killed
// part of the way is put back by the next read or write of the file, whatever name reaches it
// (the other hard link, a linked folder): that read or write goes on with the old bytes, and the
// file is noted for the user to be told.
// A writer killed while it made the copy of a write in place leaves that copy half-made and the
// file untouched: the next read removes it, as the next write would.
TEST_F(WriteSafety, ACopyHalfMadeByAKilledWriterIsRemovedByTheNextRead)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    struct stat status;
    ASSERT_EQ(::stat(name(m_path).constData(), &status), 0);
    ASSERT_TRUE(QDir().mkpath(m_state + s("/pigmara")));
    const QString halfMade = m_state + s("/pigmara/") + QString::number(quint64(status.st_dev)) +
                             u'-' + QString::number(quint64(status.st_ino)) + s(".new");
    ASSERT_TRUE(writeBytes(halfMade, original.left(7)));
    IniFile::read(m_path);
    EXPECT_EQ(readBytes(m_path), original);
    EXPECT_EQ(keptCopies(), QStringList());
}

TEST_F(WriteSafety, AWriteInPlaceStoppedHalfWayIsPutBack)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const QString other = m_dir.filePath(s("other.col"));
    ASSERT_EQ(::link(name(m_path).constData(), name(other).constData()), 0);
    const QString view = m_dir.filePath(s("view"));
    ASSERT_TRUE(QFile::link(m_dir.path(), view));
    setWriteFault([](WriteStep step) { return step == WriteStep::WriteInPlace ? ENOSPC : 0; });
    EXPECT_EQ(write(),
              describedAs(ProfileError::writeFailed(m_path, FailureReason::system(ENOSPC))));
    EXPECT_EQ(readBytes(m_path), original);
    EXPECT_EQ(keptCopies(), QStringList());
    setWriteFault({});

    qsizetype first = 0; // where the new bytes start to differ
    while (changed.at(first) == original.at(first))
        ++first;
    auto killedPartWay = [&](qsizetype cut) {
        ASSERT_TRUE(writeBytes(m_path, original));
        const int code = runInChild([&] {
                             setWriteFault([&](WriteStep step) {
                                 if (step == WriteStep::WriteInPlace) {
                                     QFile file(m_path);
                                     if (file.open(QIODevice::ReadWrite))
                                         file.write(changed.left(cut));
                                     file.close();
                                     ::_exit(9); // killed part of the way
                                 }
                                 return 0;
                             });
                             write();
                         }).code;
        ASSERT_EQ(code, 9);
        ASSERT_NE(readBytes(m_path), original);
        ASSERT_EQ(keptCopies().size(), 1);
    };
    PutBackNotice::take();
    for (const QString &reach : {m_path, other, view + s("/x.col")}) {
        SCOPED_TRACE(reach.toStdString());
        for (const qsizetype cut : {first + 1, first + 4, first + 9}) {
            SCOPED_TRACE(cut);
            killedPartWay(cut);
            EXPECT_EQ(write(reach), QString());
            EXPECT_EQ(readBytes(m_path), changed);
            EXPECT_EQ(PutBackNotice::take(), QStringList{reach});
            EXPECT_EQ(keptCopies(), QStringList());
        }
        // The next start reads the file before any write: the read puts the old bytes back too.
        killedPartWay(first + 4);
        EXPECT_EQ(IniFile::read(reach).bytes(), original);
        EXPECT_EQ(readBytes(m_path), original);
        EXPECT_EQ(PutBackNotice::take(), QStringList{reach});
        EXPECT_EQ(keptCopies(), QStringList());
        EXPECT_EQ(readBytes(other), readBytes(m_path));
    }
    EXPECT_EQ(IniFile::read(m_path).bytes(), original);
    EXPECT_EQ(PutBackNotice::take(), QStringList());

    // Where the old bytes cannot be put back, a read fails rather than show the half-written
    // file as good, and the copy stays for the next try.
    killedPartWay(first + 4);
    const QByteArray halfWritten = readBytes(m_path);
    setWriteFault([](WriteStep step) { return step == WriteStep::PutBack ? EIO : 0; });
    try {
        IniFile::read(m_path);
        ADD_FAILURE() << "read";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.kind(), ProfileError::Kind::ReadFailed) << e.what();
        EXPECT_EQ(e.reason().code, FailureReason::Code::StoppedWriteNotPutBack) << e.what();
        EXPECT_EQ(e.reason().errorNumber, EIO) << e.what();
    }
    setWriteFault({});
    EXPECT_EQ(readBytes(m_path), halfWritten);
    EXPECT_EQ(keptCopies().size(), 1);
    EXPECT_EQ(IniFile::read(m_path).bytes(), original);
    EXPECT_EQ(PutBackNotice::take(), QStringList{m_path});

    // Changed by someone after the kill: the kept copy is not put over that, and the user learns
    // where it is.
    ASSERT_TRUE(writeBytes(m_path, original));
    runInChild([&] {
        setWriteFault([&](WriteStep step) {
            if (step == WriteStep::WriteInPlace)
                ::_exit(9);
            return 0;
        });
        write();
    });
    ASSERT_TRUE(writeBytes(m_path, "[Edited]\r\nby=hand\r\n"));
    EXPECT_EQ(IniFile::read(m_path).bytes(), QByteArray("[Edited]\r\nby=hand\r\n"));
    const std::optional<ProfileError> failure = failedWrite();
    ASSERT_TRUE(failure);
    EXPECT_EQ(FailureData::of(*failure), writeFailure(FailureReason::Code::StoppedWriteChanged));
    EXPECT_TRUE(failure->reason().place.startsWith(m_state + s("/pigmara/"))) << failure->what();
    EXPECT_EQ(readBytes(m_path), QByteArray("[Edited]\r\nby=hand\r\n"));
    EXPECT_EQ(keptCopies().size(), 1);
}

} // namespace
