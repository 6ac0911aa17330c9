/*
 * Checks IniFile, which reads an INI file from disk into an IniDocument and writes changed entries
 * back by replacing the file. The fixture gives each test an empty temporary folder and a file
 * path in it. Tests compare the bytes on disk, the folder listing and the ProfileError after
 * normal writes, writes through links, unusable paths, refused text and failures injected at
 * single write steps. Across the failures the rule is the same: the error says which file and why,
 * the old bytes stay, and no temporary file is left. Tests that need root, another user, POSIX
 * permissions or real sample files skip themselves where these are not to be had.
 */
#include "failuredata.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"
#include "profile/inifile.h"
#include "realfixtures.h"
#include "testfiles.h"
#include "testtext.h"
#include "unprivileged.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Differs from the changed bytes below in one value only, so comparing the whole file also shows
// that the comment, the header and the CRLF line ends came through.
const QByteArray original = "; comment\r\n[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n";
const QList<IniEntry> change = {{s("C[TXT]"), s("1,1,123456,abcdef,0")}};
const QByteArray changed = "; comment\r\n[SakuraColor]\r\nC[TXT]=1,1,123456,abcdef,0\r\n";

// Shared ground for the file tests; a test that needs an existing file writes it itself, since
// SetUp only chooses the name.
class IniFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(s("x.col"));
    }
    // The fault hook does not belong to the fixture object. A test that returned early with a hook
    // still set would make later writes in the same process fail, so it is cleared after each
    // test.
    void TearDown() override { setWriteFault({}); }

    // The error of a write that must fail; the file must then be as it was.
    ProfileError failingWrite(const QString &path)
    {
        try {
            IniFile::writeEntries(path, s("SakuraColor"), change);
        } catch (const ProfileError &e) {
            return e;
        }
        ADD_FAILURE() << "the write succeeded: " << path.toStdString();
        // Reached only after the failure has been recorded; it gives the caller some error to
        // compare, so the test can go on. The file's bytes are not looked at here, which is left
        // to the callers.
        return ProfileError::writeFailed(QString(), {});
    }

    ReachableTemporaryDir m_dir;
    QString m_path;
};

TEST_F(IniFileTest, ReadsTheFileOnce)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const IniDocument document = IniFile::read(m_path);
    EXPECT_EQ(document.bytes(), original);
    EXPECT_EQ(document.read(s("SakuraColor"), s("C[TXT]"), QString()), s("1,0,000000,ffffff,0"));
}

TEST_F(IniFileTest, ReadFailuresNameTheFileAndTheReason)
{
    ASSERT_TRUE(writeBytes(m_dir.filePath(s("plain")), "x"));
    using Code = FailureReason::Code;
    struct Case {
        QString path;
        ProfileError::Kind kind;
        Code code;
        int errorNumber;
    };
    // An absent file and an absent folder are both MissingFile but carry different codes and no
    // system error number. A folder given as the file, or a file used as a folder, is there but
    // unusable, so it is ReadFailed with the system's number.
    const Case cases[] = {
        {m_path, ProfileError::Kind::MissingFile, Code::FileNotFound, 0},
        {m_dir.filePath(s("no/x.col")), ProfileError::Kind::MissingFile, Code::FolderNotFound, 0},
        {m_dir.path(), ProfileError::Kind::ReadFailed, Code::System, EISDIR},
        {m_dir.filePath(s("plain/x.col")), ProfileError::Kind::ReadFailed, Code::System, ENOTDIR},
    };
    for (const Case &c : cases) {
        try {
            IniFile::read(c.path);
            ADD_FAILURE() << "read " << c.path.toStdString();
        } catch (const ProfileError &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(FailureData::of(e),
                      (FailureData{Failure::Step::Read, c.path, c.code, c.errorNumber}));
        }
    }
}

TEST_F(IniFileTest, WriteReplacesTheFileAndKeepsItsPermissions)
{
#ifdef _WIN32
    // Windows has no permission bits: the file's attributes are what it keeps.
    for (const DWORD attributes :
         {DWORD(FILE_ATTRIBUTE_ARCHIVE), DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
          DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)}) {
        ASSERT_TRUE(writeBytes(m_path, original));
        const std::wstring name = QDir::toNativeSeparators(m_path).toStdWString();
        ASSERT_TRUE(::SetFileAttributesW(name.c_str(), attributes));
        IniFile::writeEntries(m_path, s("SakuraColor"), change);
        EXPECT_EQ(readBytes(m_path), changed);
        // Only these two bits are compared; the archive bit is set in two of the cases but is not
        // part of the check.
        const DWORD shown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        EXPECT_EQ(::GetFileAttributesW(name.c_str()) & shown, attributes & shown);
        // The name itself is the only entry allowed, which shows that the temporary file of the
        // replace is gone.
        EXPECT_EQ(entries(m_dir.path()), QStringList{s("x.col")});
    }
    // Ends the test on Windows, so the permission checks below do not run there.
    return;
#endif
    // The modes are 0600 and 0744. With two such different ones, a replacement file that simply
    // kept some fixed mode could match at most one of them.
    for (const auto mode : {QFile::ReadOwner | QFile::WriteOwner,
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                QFile::ExeOwner | QFile::ReadOther}) {
        ASSERT_TRUE(writeBytes(m_path, original));
        ASSERT_TRUE(QFile::setPermissions(m_path, mode));
        IniFile::writeEntries(m_path, s("SakuraColor"), change);
        EXPECT_EQ(readBytes(m_path), changed);
        // Owner, group and other bits (the "user" bits only say what we may do).
        const QFileDevice::Permissions bits(0x7077);
        EXPECT_EQ(QFile::permissions(m_path) & bits, mode & bits);
        EXPECT_EQ(entries(m_dir.path()), QStringList{s("x.col")});
    }
}

TEST_F(IniFileTest, WriteCreatesAMissingFile)
{
    // Without a WhenMissing argument a missing file counts as an empty one, so the result has no
    // mark and uses CRLF.
    IniFile::writeEntries(m_path, s("SakuraColor"), {{s("C[TXT]"), s("1,0,000000,ffffff,0")}});
    EXPECT_EQ(readBytes(m_path), QByteArray("[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n"));
}

TEST_F(IniFileTest, WriteAfterTheFileWasDeletedCreatesItAnew)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    const IniDocument loaded = IniFile::read(m_path);
    ASSERT_TRUE(QFile::remove(m_path));
    IniFile::writeEntries(m_path, s("SakuraColor"), change);
    // The comment line of the deleted file does not return: the write starts from what is on disk
    // now, and the document loaded earlier plays no part.
    EXPECT_EQ(readBytes(m_path), QByteArray("[SakuraColor]\r\nC[TXT]=1,1,123456,abcdef,0\r\n"));
}

// A write can be told what to do with a missing file: start it with given bytes, or refuse.
TEST_F(IniFileTest, AMissingFileIsStartedOrRefusedAsTheCallerSays)
{
    // The given bytes are treated like the content of an existing file, so the new section is
    // added below them.
    IniFile::writeEntries(m_path, s("SakuraColor"), change,
                          IniFile::WhenMissing::createStartingWith("// head\r\n\r\n"));
    EXPECT_EQ(readBytes(m_path),
              QByteArray("// head\r\n\r\n[SakuraColor]\r\nC[TXT]=1,1,123456,abcdef,0\r\n"));

    const QString other = m_dir.filePath(s("sakura.ini"));
    try {
        IniFile::writeEntries(other, s("Types(0)"), change, IniFile::WhenMissing::refuse());
        ADD_FAILURE() << "a missing file was made";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.kind(), ProfileError::Kind::MissingFile);
        // The kind says that the file is missing, while the step is still Write, so a caller can
        // tell a refused write from a failed read.
        EXPECT_EQ(FailureData::of(e),
                  (FailureData{Failure::Step::Write, other, FailureReason::Code::FileNotFound}));
    }
    EXPECT_FALSE(QFile::exists(other));
    // An existing file is written as always.
    IniFile::writeEntries(m_path, s("SakuraColor"), {{s("C[TXT]"), s("1,0,000000,ffffff,0")}},
                          IniFile::WhenMissing::refuse());
    EXPECT_EQ(readBytes(m_path),
              QByteArray("// head\r\n\r\n[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n"));
}

TEST_F(IniFileTest, WriteGoesThroughASymbolicLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "a symbolic link needs a privilege on Windows (QFile::link makes a shortcut)";
#endif
    const QString target = m_dir.filePath(s("real.col"));
    ASSERT_TRUE(writeBytes(target, original));
    ASSERT_TRUE(QFile::link(target, m_path));
    IniFile::writeEntries(m_path, s("SakuraColor"), change);
    // Renaming a new file onto the link's own path would replace the link with a plain file and
    // leave the target with its old bytes; this and the check of the target rule that out.
    EXPECT_TRUE(QFileInfo(m_path).isSymLink());
    EXPECT_EQ(QFileInfo(m_path).symLinkTarget(), target);
    EXPECT_EQ(readBytes(target), changed);
    EXPECT_EQ(entries(m_dir.path()), (QStringList{s("real.col"), s("x.col")}));
}

// The file written is the one the system reaches by the path, each link taken from its own folder
// (never the path cleaned as text); the links stay links, and a file that cleaning would name
// instead is left alone.
TEST_F(IniFileTest, LinksAreResolvedAsTheSystemResolvesThem)
{
#ifdef _WIN32
    GTEST_SKIP() << "a symbolic link needs a privilege on Windows (QFile::link makes a shortcut)";
#else
    // In the first case view leads to dot/links, where t.col points to ../colors/t.col, which is
    // dot/colors/t.col. Joining that target to the path as text gives view/../colors/t.col, which
    // cleans to colors/t.col, the decoy. In the second, dl/.. is the parent of a/b and so a, while
    // as text it vanishes. The third goes through three links, and each target has to be taken
    // from the folder where its link really lies.
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> links; // name, target
        const char *path;
        const char *reached;
        const char *cleaned; // what the path means as text, a decoy
    } cases[] = {
        {"a relative link in a linked folder",
         {{"dot/links/t.col", "../colors/t.col"}, {"view", "dot/links"}},
         "view/t.col",
         "dot/colors/t.col",
         "colors/t.col"},
        {"'..' after a linked folder", {{"dl", "a/b/."}}, "dl/../x.col", "a/x.col", "x.col"},
        {"a settings file linked into a prefix from a dotfiles folder",
         {{"dotfiles/wine/sakura", "../sakura"},
          {"dotfiles/sakura/sakura.ini", "../../store/sakura.ini"},
          {"prefix/drive_c/sakura", "../../dotfiles/wine/sakura"}},
         "prefix/drive_c/sakura/sakura.ini",
         "store/sakura.ini",
         "prefix/store/sakura.ini"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so links and files of one cannot change where a path of
        // another leads.
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        for (const char *file : {c.reached, c.cleaned}) {
            QDir().mkpath(QFileInfo(root + s(file)).path());
            ASSERT_TRUE(writeBytes(root + s(file), original));
        }
        // The second case links to a/b, which nothing else creates; in the other cases the folder
        // is simply unused.
        QDir().mkpath(root + s("a/b"));
        for (const auto &[link, target] : c.links) {
            QDir().mkpath(QFileInfo(root + s(link)).path());
            // The system call stores the target text exactly as given, so the relative links stay
            // relative, which is what the cases are about.
            ASSERT_EQ(::symlink(target, QFile::encodeName(root + s(link)).constData()), 0);
        }
        const QString path = root + s(c.path);
        // Both candidate files still hold the same bytes, so this shows only that the path can be
        // read; the write below tells them apart.
        EXPECT_EQ(IniFile::read(path).bytes(), original);
        EXPECT_NO_THROW(IniFile::writeEntries(path, s("SakuraColor"), change));
        EXPECT_EQ(readBytes(root + s(c.reached)), changed);
        EXPECT_EQ(readBytes(root + s(c.cleaned)), original);
        for (const auto &[link, target] : c.links)
            EXPECT_TRUE(QFileInfo(root + s(link)).isSymLink()) << link;
    }
#endif
}

TEST_F(IniFileTest, ALinkToAMissingFileCreatesTheTarget)
{
#ifdef _WIN32
    GTEST_SKIP() << "a symbolic link needs a privilege on Windows (QFile::link makes a shortcut)";
#endif
    const QString target = m_dir.filePath(s("real.col"));
    // The target does not exist yet, so the link points nowhere. The write has to create the
    // target and must not take the link's path for a free name.
    ASSERT_TRUE(QFile::link(target, m_path));
    IniFile::writeEntries(m_path, s("S"), {{s("k"), s("v")}});
    EXPECT_TRUE(QFileInfo(m_path).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("[S]\r\nk=v\r\n"));
}

// Paths stay the platform's own text: a Japanese file name works.
TEST_F(IniFileTest, JapaneseFileNames)
{
    const QString folder = m_dir.filePath(s("サクラ"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + s("/色設定.col");
    IniFile::writeEntries(path, s("SakuraColor"), change);
    EXPECT_EQ(IniFile::read(path).read(s("SakuraColor"), s("C[TXT]"), QString()),
              change.first().second);
    EXPECT_EQ(entries(folder), QStringList{s("色設定.col")});
}

TEST_F(IniFileTest, UnusablePathsFailAndChangeNothing)
{
    const QString plain = m_dir.filePath(s("plain"));
    ASSERT_TRUE(writeBytes(plain, original));
    using Code = FailureReason::Code;
    struct Case {
        QString path;
        Code code;
        int errorNumber;
    };
    // Unlike in the read test, a missing folder is WriteFailed here: a write may create a missing
    // file but not the folder for it. An empty path has a code of its own, since there is no file
    // to ask the system about.
    const Case cases[] = {
        {m_dir.filePath(s("no/x.col")), Code::FolderNotFound, 0},
        {m_dir.path(), Code::System, EISDIR},
        {plain + s("/x.col"), Code::System, ENOTDIR},
        {QString(), Code::NoFileNamed, 0},
    };
    for (const Case &c : cases) {
        const ProfileError e = failingWrite(c.path);
        EXPECT_EQ(e.kind(), ProfileError::Kind::WriteFailed);
        EXPECT_EQ(FailureData::of(e),
                  (FailureData{Failure::Step::Write, c.path, c.code, c.errorNumber}));
    }
    // One of the paths treats this file as a folder; the attempt must not have replaced or changed
    // it.
    EXPECT_EQ(readBytes(plain), original);
    EXPECT_EQ(entries(m_dir.path()), QStringList{s("plain")});
}

TEST_F(IniFileTest, RefusedTextNamesTheFileAndChangesNothing)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    try {
        // Written as given, the line break would end the entry and [X] would start a new section.
        IniFile::writeEntries(m_path, s("SakuraColor"), {{s("C[TXT]"), s("1\r\n[X]")}});
        FAIL() << "accepted";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.kind(), ProfileError::Kind::BadText);
        // The document knows no path, so the error that reaches the caller must have gained the
        // file and the step on its way through the file layer.
        EXPECT_EQ(FailureData::of(e),
                  (FailureData{Failure::Step::Write, m_path, FailureReason::Code::ValueBreak}));
        EXPECT_EQ(e.reason().name, s("C[TXT]"));
    }
    EXPECT_EQ(readBytes(m_path), original);
}

// Several sections in one write: each gets its entries, in one replace; a refused value in any of
// them writes none.
TEST_F(IniFileTest, SeveralSectionsAreWrittenTogetherOrNotAtAll)
{
    const QByteArray before = "[A]\r\nk=1\r\n[B]\r\nk=2\r\nother=x\r\n";
    ASSERT_TRUE(writeBytes(m_path, before));
    const IniFile::SectionEntries a{s("A"), {{s("k"), s("10")}}};
    const IniFile::SectionEntries b{s("B"), {{s("k"), s("20")}, {s("new"), s("y")}}};
    const IniFile::SectionEntries c{s("C"), {{s("k"), s("30")}}};
    const IniFile::SectionEntries bad{s("B"), {{s("k"), s("2\r\n[A]")}}};

    try {
        // The bad section comes last, after two that could be written, so a version that saved
        // section by section would already have changed k under [A].
        IniFile::writeSections(m_path, {a, c, bad});
        FAIL() << "accepted";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.kind(), ProfileError::Kind::BadText);
    }
    EXPECT_EQ(readBytes(m_path), before);

    IniFile::writeSections(m_path, {a, b, c});
    // B gets both kinds of edit: k is replaced in place and new=y goes below other=x, its last
    // key. C did not exist and is added at the end.
    EXPECT_EQ(readBytes(m_path), "[A]\r\nk=10\r\n[B]\r\nk=20\r\nother=x\r\nnew=y\r\n"
                                 "[C]\r\nk=30\r\n");
    EXPECT_EQ(entries(m_dir.path()), QStringList{s("x.col")}) << "one file, no leftovers";
}

// UTF-16 the editor never writes: read as bytes its lines would never be found and a write
// would append single-byte lines to it, so both are refused and the file stays as it was.
TEST_F(IniFileTest, Utf16WithoutLittleEndianMarkIsRefused)
{
    // Puts a zero byte before or after each ASCII byte, with no mark: '[' is 00 5B in big-endian
    // order and 5B 00 in little-endian.
    auto utf16 = [](const char *text, bool bigEndian) {
        QByteArray bytes;
        for (const char *c = text; *c; ++c)
            bytes += bigEndian ? QByteArray(1, '\0') + *c : QByteArray(1, *c) + '\0';
        return bytes;
    };
    const char *text = "[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        FailureReason::Code code;
    } cases[] = {
        {"big-endian with mark", QByteArray("\xFE\xFF") + utf16(text, true),
         FailureReason::Code::BigEndianUtf16},
        {"little-endian without mark", utf16(text, false), FailureReason::Code::Utf16WithoutMark},
        {"big-endian without mark", utf16(text, true), FailureReason::Code::Utf16WithoutMark},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(m_path, c.bytes));
        try {
            IniFile::read(m_path);
            ADD_FAILURE() << "read accepted";
        } catch (const ProfileError &e) {
            EXPECT_EQ(FailureData::of(e), (FailureData{Failure::Step::Read, m_path, c.code}));
        }
        // A write first has to read what is there, so it is stopped by the same check before any
        // byte is changed.
        EXPECT_THROW(IniFile::writeEntries(m_path, s("SakuraColor"), change), ProfileError);
        EXPECT_EQ(readBytes(m_path), c.bytes);
    }
    // A few zero bytes in an ordinary file are just bytes.
    const QByteArray withZeros = QByteArray("\0\0x\0", 4) + original;
    ASSERT_TRUE(writeBytes(m_path, withZeros));
    EXPECT_EQ(IniFile::read(m_path).read(s("SakuraColor"), s("C[TXT]"), QString()),
              s("1,0,000000,ffffff,0"));
}

// Each step of the replace failing in turn: the error reaches the caller, the file keeps its
// bytes and no temporary file is left behind.
TEST_F(IniFileTest, EveryWriteStepFailingLeavesTheFileAsItWas)
{
    for (const auto step :
         {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Flush, WriteStep::Commit}) {
        ASSERT_TRUE(writeBytes(m_path, original));
        // Zero lets a step go ahead and any other number makes it fail with that error. The steps
        // before the chosen one really run, so a failure at Commit leaves a fully written
        // temporary file to be removed.
        setWriteFault([step](WriteStep now) { return now == step ? ENOSPC : 0; });
        const ProfileError e = failingWrite(m_path);
        EXPECT_EQ(FailureData::of(e),
                  (FailureData{Failure::Step::Write, m_path, FailureReason::Code::System, ENOSPC}))
            << int(step);
        EXPECT_EQ(readBytes(m_path), original) << int(step);
        EXPECT_EQ(entries(m_dir.path()), QStringList{s("x.col")}) << int(step);
    }
    setWriteFault({});
    // The same write succeeds once the hook is cleared, so the failures above came from the
    // injected errors and not from the setup.
    IniFile::writeEntries(m_path, s("SakuraColor"), change);
    EXPECT_EQ(readBytes(m_path), changed);
}

TEST_F(IniFileTest, AWriteOfTheSameValuesStillReportsAFailure)
{
    ASSERT_TRUE(writeBytes(m_path, original));
    // Fails at whichever step comes first. If unchanged content made the write return early, no
    // step would be reached and the error would go unnoticed.
    setWriteFault([](WriteStep) { return EIO; });
    EXPECT_THROW(
        IniFile::writeEntries(m_path, s("SakuraColor"), {{s("C[TXT]"), s("1,0,000000,ffffff,0")}}),
        ProfileError);
    setWriteFault({});
    EXPECT_EQ(readBytes(m_path), original);
}

// Permission bits: checked as an unprivileged user, since they do not stop root.
TEST_F(IniFileTest, ReadOnlyFileOrFolderAsAnUnprivilegedUser)
{
#ifdef _WIN32
    GTEST_SKIP() << "permission bits are a POSIX system's: on Windows a read-only mark (tested "
                    "with the Windows writes) and ACLs, which Wine does not hold to";
#endif
    // The folder has to be reachable for another user; when it is not, whyNot gives the reason,
    // which becomes the skip message.
    if (!m_dir.whyNot().isEmpty())
        GTEST_SKIP() << m_dir.whyNot().toStdString();
    const QString folder = m_dir.filePath(s("f"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + s("/x.col");
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // Opens the temporary folder to other users, because the work below runs as one of them when
    // the tests are started as root.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), all));
    auto write = [&] { IniFile::writeEntries(path, s("SakuraColor"), change); };

    // A read-only file in a writable folder: refused, unchanged.
    ASSERT_TRUE(writeBytes(path, original));
    ASSERT_TRUE(QFile::setPermissions(folder, all));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    const QString deniedWrite =
        describedAs(ProfileError::writeFailed(path, FailureReason::system(EACCES)));
    // Three outcomes are told apart: no value when the work could not be run as another user, an
    // empty text when it succeeded, and otherwise the description of the error.
    std::optional<QString> result = failureWithoutRoot(write);
    if (!result)
        GTEST_SKIP() << "cannot run as the user nobody here";
    EXPECT_EQ(result, deniedWrite);
    EXPECT_EQ(readBytes(path), original);
    EXPECT_EQ(entries(folder), QStringList{s("x.col")});
    // Also when the values written are the ones the file already has: the user learns now that
    // the file cannot be written, not at the first real edit.
    result = failureWithoutRoot([&] {
        IniFile::writeEntries(path, s("SakuraColor"), {{s("C[TXT]"), s("1,0,000000,ffffff,0")}});
    });
    EXPECT_EQ(result, deniedWrite);
    EXPECT_EQ(readBytes(path), original);

    // A file in a folder we may not look into is not "missing". Closed to its owner too, so
    // that it is closed to the user the work runs as, with root or without.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner));
    result = failureWithoutRoot([&] { IniFile::read(path); });
    EXPECT_EQ(result, describedAs(ProfileError::readFailed(path, FailureReason::system(EACCES))));
    result = failureWithoutRoot(write);
    EXPECT_EQ(result, deniedWrite);
    // Gives back the right to search the folder, but not to write in it, so that the next line can
    // open the file.
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    EXPECT_EQ(readBytes(path), original);

    // A writable file in a read-only folder: written in place, behind a copy of the old bytes
    // kept in the user's own folder while it is written.
    ASSERT_TRUE(QFile::setPermissions(path, all));
    const QString state = m_dir.filePath(s("state"));
    ASSERT_TRUE(QDir().mkdir(state));
    ASSERT_TRUE(QFile::setPermissions(state, all));
    // An unset variable and an empty one both read as empty bytes, so whether it was set is kept
    // separately and the environment can be put back exactly.
    const bool hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // Sends the safety copy to a folder of this test that the other user can write to, and away
    // from the real state folder of whoever runs the tests.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    result = failureWithoutRoot(write);
    if (hadState)
        qputenv("XDG_STATE_HOME", oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    // An empty text means that the write succeeded, although no temporary file could be created
    // next to the target.
    EXPECT_EQ(result, QString());
    EXPECT_EQ(readBytes(path), changed);
    // The copy of the old bytes is needed only during the write, so none may be left after a
    // successful one.
    EXPECT_EQ(entries(state + s("/pigmara")), QStringList());

    // A new file in a read-only folder: refused.
    ASSERT_TRUE(QFile::setPermissions(folder, all));
    // Removing a file needs write permission on its folder, which is why the folder is opened
    // first and closed again afterwards.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    result = failureWithoutRoot(write);
    EXPECT_EQ(result, deniedWrite);
    EXPECT_TRUE(entries(folder).isEmpty());
    // Makes the folder writable again, so that the temporary folder can be cleaned up.
    ASSERT_TRUE(QFile::setPermissions(folder, all));
}

// A full disk: a small tmpfs, which only root can mount.
TEST_F(IniFileTest, FullDiskLeavesTheFileAsItWas)
{
#ifdef _WIN32
    GTEST_SKIP() << "a small disk of its own is a tmpfs mounted on Linux";
#else
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
#endif
    const QString mountPoint = m_dir.filePath(s("disk"));
    ASSERT_TRUE(QDir().mkdir(mountPoint));
    if (QProcess::execute(s("mount"), {s("-t"), s("tmpfs"), s("-o"), s("size=64k"), s("tmpfs"),
                                       mountPoint}) != 0)
        GTEST_SKIP() << "could not mount a tmpfs here";
    const QString path = mountPoint + s("/big.ini");
    // The file takes a little over 40 KiB of a 64 KiB disk. The edit hardly changes its size, but
    // the old and the new file must exist side by side until the replace, about 80 KiB, so the
    // space runs out while the new one is written.
    QByteArray big = "[S]\r\n";
    for (int i = 0; big.size() < 40 * 1024; ++i)
        big += "k" + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\r\n";
    // From here to the umount results are only stored: a failing ASSERT returns at once and would
    // leave the disk mounted.
    const bool saved = writeBytes(path, big);
    bool failed = false;
    FailureData data;
    try {
        IniFile::writeEntries(path, s("S"), {{s("k0"), s("changed")}});
    } catch (const ProfileError &e) {
        failed = true;
        data = FailureData::of(e);
    }
    const QByteArray after = readBytes(path);
    const QStringList left = entries(mountPoint);
    QProcess::execute(s("umount"), {mountPoint});
    ASSERT_TRUE(saved);
    EXPECT_TRUE(failed);
    EXPECT_EQ(data,
              (FailureData{Failure::Step::Write, path, FailureReason::Code::System, ENOSPC}));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two files of 40 KiB.
    EXPECT_TRUE(after == big);
    EXPECT_EQ(left, QStringList{s("big.ini")});
}

} // namespace

namespace
{

// The real files: a colour changed and changed back through the file layer gives the file's
// exact bytes again.
TEST_F(IniFileTest, RealFilesComeBackByteForByte)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QDir real(s(PIGMARA_REAL_FIXTURES));
    const QStringList names = real.entryList({s("*.col"), s("*.ini")}, QDir::Files, QDir::Name);
    // Guards against an empty or wrong folder, where the loop below would check nothing and the
    // test would still pass.
    ASSERT_GE(names.size(), 6);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readBytes(real.filePath(name));
        // Works on a copy in the temporary folder, so the sample files themselves are not written
        // to.
        const QString path = m_dir.filePath(name);
        ASSERT_TRUE(writeBytes(path, bytes));
        const QString section = name.endsWith(s(".ini")) ? s("Types(3)") : s("SakuraColor");
        const QString before = IniFile::read(path).read(section, s("C[CMT]"), s("-"));
        // If the key were absent, the first write would add a line that the second could not take
        // away again.
        ASSERT_NE(before, s("-"));
        IniFile::writeEntries(path, section, {{s("C[CMT]"), s("1,1,010203,040506,1")}});
        EXPECT_EQ(IniFile::read(path).read(section, s("C[CMT]"), QString()),
                  s("1,1,010203,040506,1"));
        // Makes sure that the first write really changed something; otherwise the comparison at
        // the end would prove nothing.
        EXPECT_NE(readBytes(path), bytes);
        // The value put back is the one read returned, without outer blanks or quotes. The bytes
        // can match only because these files have neither around this value.
        IniFile::writeEntries(path, section, {{s("C[CMT]"), before}});
        EXPECT_TRUE(readBytes(path) == bytes);
    }
}

} // namespace
