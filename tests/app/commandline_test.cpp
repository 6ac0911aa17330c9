// What the program makes of its command line.
#include "app/commandline.h"
#include "platform/posixfile.h"
#include "testtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

using Kind = CommandLine::Request::Kind;

// The fixture gives the tests a fixed program name and version and a short way to parse a list of
// arguments. The tests of needsNoWindow, findsNoDisplay and arguments call CommandLine themselves,
// because those take the raw argc and argv.
class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both values belong to the whole process and outlive a test, so they are set again before
        // each one. The version test compares the complete text "pigmara 1.2\n", so a change here
        // must be made there too.
        QCoreApplication::setApplicationName(s("pigmara"));
        QCoreApplication::setApplicationVersion(s("1.2"));
    }
    static CommandLine::Request parse(std::initializer_list<const char *> args)
    {
        // The first element stands for the program, as in argv, and is not read as a file: an
        // empty args must give a run with no file.
        QStringList arguments{s("pigmara")};
        for (const char *a : args)
            arguments << s(a);
        return CommandLine::parse(arguments);
    }
};

} // namespace

TEST_F(CommandLineTest, AFileIsOpenedByItsAbsolutePath)
{
    // Case has to stay an aggregate. The arrays behind its initializer lists then live as long as
    // cases; passed through a constructor they would be gone before the loop reads them.
    struct Case {
        std::initializer_list<const char *> args;
        QString file;
    };
    // After "--" nothing is an option any more, so "-odd.col" and even "--help" become file names
    // in the current folder. A path that is already absolute comes back unchanged, and no argument
    // at all gives an empty file.
    const Case cases[] = {
        {{}, QString()},
        {{"a.col"}, QDir::current().absoluteFilePath(s("a.col"))},
        {{"色/配色 1.col"}, QDir::current().absoluteFilePath(s("色/配色 1.col"))},
        {{"/x/y.col"}, s("/x/y.col")},
        {{"--", "-odd.col"}, QDir::current().absoluteFilePath(s("-odd.col"))},
        {{"--", "--help"}, QDir::current().absoluteFilePath(s("--help"))},
    };
    for (const Case &c : cases) {
        const CommandLine::Request r = parse(c.args);
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(r.kind, Kind::Run);
        EXPECT_EQ(r.colorFile, c.file);
        EXPECT_TRUE(r.text.isEmpty());
    }
}

TEST_F(CommandLineTest, HelpAndVersionArePrintedInsteadOfAWindow)
{
    for (const char *flag : {"-h", "--help"}) {
        SCOPED_TRACE(flag);
        // The flag wins over the file beside it: the request is for help and its colorFile stays
        // empty.
        const CommandLine::Request r = parse({flag, "a.col"});
        EXPECT_EQ(r.kind, Kind::Help);
        EXPECT_TRUE(r.colorFile.isEmpty());
        for (const char *part : {"FILE.col", "--help", "--version", "色設定ファイル"})
            EXPECT_TRUE(r.text.contains(s(part))) << part << "\n" << r.text.toStdString();
    }
    for (const char *flag : {"-v", "--version"}) {
        SCOPED_TRACE(flag);
        const CommandLine::Request r = parse({flag});
        EXPECT_EQ(r.kind, Kind::Version);
        EXPECT_EQ(r.text, s("pigmara 1.2\n"));
    }
}

TEST_F(CommandLineTest, TheHelpNamesTheProgramNotThePathItWasStartedBy)
{
    for (const char *started : {"/opt/a b/bin/pigmara", "./pigmara", "pigmara"}) {
        SCOPED_TRACE(started);
        // The application keeps referring to argc and argv for as long as it lives, so all three
        // are declared before it and destroyed after it. Each turn of the loop ends its
        // application before the next is made, since only one may exist at a time.
        std::string arg0 = started;
        char *argv[] = {arg0.data(), nullptr};
        int argc = 1;
        QCoreApplication app(argc, argv);
        // The first line of the help is the usage line. The helper passes plain "pigmara" as the
        // first argument every time, so a started path such as "/opt/a b/bin/pigmara" could get
        // into the text only through the application object.
        const QString usage = parse({"--help"}).text.section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(usage.endsWith(s(": pigmara [options] [FILE.col]"))) << usage.toStdString();
    }
}

TEST_F(CommandLineTest, AnUnknownOptionOrASecondFileIsAnErrorThatSaysSo)
{
    struct Case {
        std::initializer_list<const char *> args;
        const char *says;
    };
    // The brackets are part of what is looked for, so the whole option must match: 「-x」 is not
    // found in 「-x.json」, and "-hx" has to be named in one piece, not as -h followed by an unknown
    // -x. Of two unknown options the first is the one named.
    const Case cases[] = {
        // The option as it was typed, dashes and all; a value given to it is left out.
        {{"--bogus"}, "「--bogus」"},
        {{"--bogus=1"}, "「--bogus」"},
        {{"-x", "a.col"}, "「-x」"},
        {{"-hx"}, "「-hx」"},
        {{"-bogus"}, "「-bogus」"},
        {{"a.col", "--bad", "--worse"}, "「--bad」"},
        // A value that looks like an option is the value of the option before it.
        {{"--from-vscode", "-x.json", "o.col", "-x"}, "「-x」"},
        {{"a.col", "b.col"}, "一つだけ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        const CommandLine::Request r = parse(c.args);
        EXPECT_EQ(r.kind, Kind::Error);
        EXPECT_TRUE(r.colorFile.isEmpty());
        EXPECT_TRUE(r.text.startsWith(s("pigmara: "))) << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(s(c.says))) << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(s("pigmara --help"))) << r.text.toStdString();
    }
}

TEST_F(CommandLineTest, OnlyHelpVersionAndAThemesConversionAreAnsweredWithoutADisplay)
{
    struct Case {
        std::vector<const char *> argv;
        bool needsNoWindow;
    };
    // An option counts only when it is spelled in full, alone or with "=value", and stands before
    // any "--": "--helpme" does not pass for "--help". Its place among the other arguments does
    // not matter, so "a.col -h" is answered without a window too.
    const Case cases[] = {
        {{"pigmara"}, false},
        {{"pigmara", "a.col"}, false},
        {{"pigmara", "--help"}, true},
        {{"pigmara", "a.col", "-h"}, true},
        {{"pigmara", "--version"}, true},
        {{"pigmara", "-v"}, true},
        {{"pigmara", "-platform", "offscreen"}, false},
        {{"pigmara", "--", "--help"}, false}, // a file of that name
        {{"pigmara", "--helpme"}, false},
        {{"pigmara", "--from-vscode", "t.json", "o.col"}, true},
        {{"pigmara", "--from-vscode=t.json", "o.col"}, true},
        {{"pigmara", "--", "--from-vscode"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argv.back());
        EXPECT_EQ(CommandLine::needsNoWindow(int(c.argv.size()), c.argv.data()), c.needsNoWindow);
    }
}

TEST_F(CommandLineTest, NoDisplayIsFoundOnXWithoutDisplayOrWaylandDisplay)
{
    // names, saved and the values of each case share one index, so the three must keep the same
    // order.
    const char *const names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i)
        saved[i] = qgetenv(names[i]);
    struct Case {
        const char *platform, *display, *wayland; // "" unset
        std::vector<const char *> argv;
        bool none;
    };
    // A -platform or --platform option outranks QT_QPA_PLATFORM: "offscreen" in the variable with
    // "--platform xcb" still finds no display. What follows the colon in "xcb:nograb" changes
    // nothing, while the list "wayland;xcb" is not reported as lacking a display.
    const Case cases[] = {
        {"", "", "", {"pigmara"}, true},
        {"xcb", "", "", {"pigmara", "--bogus"}, true},
        {"xcb:nograb", "", "", {"pigmara"}, true},
        {"", ":0", "", {"pigmara"}, false},
        {"", "", "wayland-0", {"pigmara"}, false},
        {"offscreen", "", "", {"pigmara"}, false},
        {"wayland;xcb", "", "", {"pigmara"}, false},
        {"", "", "", {"pigmara", "-platform", "offscreen"}, false},
        {"offscreen", "", "", {"pigmara", "--platform", "xcb"}, true},
        {"", "", "", {"pigmara", "--", "-platform", "offscreen"}, true}, // file names
    };
    for (const Case &c : cases) {
        // The second case, for example, is traced as "xcb|||--bogus".
        SCOPED_TRACE(std::string(c.platform) + "|" + c.display + "|" + c.wayland + "|" +
                     c.argv.back());
        const char *values[] = {c.platform, c.display, c.wayland};
        for (int i = 0; i < 3; ++i) {
            if (*values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
#ifdef _WIN32
        // Windows always has its display, whatever these say.
        EXPECT_FALSE(CommandLine::findsNoDisplay(int(c.argv.size()), c.argv.data()));
#else
        EXPECT_EQ(CommandLine::findsNoDisplay(int(c.argv.size()), c.argv.data()), c.none);
#endif
    }
    // The environment is shared with the tests that run later in this process, so it is put back.
    // The checks above are EXPECT and not ASSERT, which would return from the test before reaching
    // this loop.
    for (int i = 0; i < 3; ++i) {
        // qgetenv gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing, so isNull tells which of the two to restore.
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}

TEST_F(CommandLineTest, FromVsCodeNamesAThemeOneColourFileAndWhetherToWriteOverIt)
{
    const QString here = QDir::current().absolutePath();
    struct Case {
        std::initializer_list<const char *> args;
        bool force;
    };
    // The theme may follow its option as the next argument or after "=", and --force and the
    // output file may stand on either side of it.
    const Case cases[] = {
        {{"--from-vscode", "t.json", "o.col"}, false},
        {{"--from-vscode=t.json", "o.col", "--force"}, true},
        {{"--force", "o.col", "--from-vscode", "t.json"}, true},
        {{"--import", "t.json", "o.col"}, false},
        {{"--import=t.json", "--force", "o.col"}, true},
    };
    for (const Case &c : cases) {
        const CommandLine::Request r = parse(c.args);
        // The expected kind is read from the first argument alone. A new --import case must
        // therefore begin with --import: with --force in front it would be expected to be
        // FromVsCode, as the third case is.
        EXPECT_EQ(r.kind, QByteArray(*c.args.begin()).contains("import") ? Kind::Import
                                                                         : Kind::FromVsCode);
        EXPECT_EQ(r.themeFile, here + s("/t.json"));
        EXPECT_EQ(r.colorFile, here + s("/o.col"));
        EXPECT_EQ(r.force, c.force);
    }
    struct Bad {
        std::initializer_list<const char *> args;
        const char *says;
    };
    // A conversion takes exactly one output file, so none and two are both refused, and --force
    // without a theme is refused by naming the option it belongs to.
    const Bad bad[] = {
        {{"--from-vscode", "t.json"}, "OUT.col"},
        {{"--from-vscode", "t.json", "a.col", "b.col"}, "OUT.col"},
        {{"--from-vscode"}, "from-vscode"},
        {{"--force", "a.col"}, "--from-vscode"},
        {{"--import", "t.json"}, "--import"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.says);
        const CommandLine::Request r = parse(b.args);
        EXPECT_EQ(r.kind, Kind::Error);
        EXPECT_TRUE(r.text.contains(s(b.says))) << r.text.toStdString();
    }
    EXPECT_TRUE(parse({"--help"}).text.contains(s("--from-vscode <THEME.json>")));
}

// Each argument keeps the bytes the file system has for the name, valid UTF-8 or not.
TEST_F(CommandLineTest, ArgumentsKeepTheBytesOfNamesThatAreNotUtf8)
{
#ifdef _WIN32
    GTEST_SKIP() << "names are UTF-16 on Windows: there are no names of code page 932 bytes";
#endif
    // Both names are absolute, so no working folder is put before them and the bytes can be
    // compared whole. A hex escape takes in every hex digit after it; here each is ended by a
    // backslash or a dot.
    const char *argv[] = {"pigmara", "--import", "/x/\x83\x65\x81\x5b\x83\x7d.json",
                          "/x/\x90\x46.col"};
    const QStringList arguments = CommandLine::arguments(4, argv);
    const CommandLine::Request r = CommandLine::parse(arguments);
    ASSERT_EQ(r.kind, Kind::Import) << r.text.toStdString();
    // The name is turned back into bytes for the comparison, which shows that nothing was lost or
    // replaced on the way through QString.
    EXPECT_EQ(PosixFile::encodeName(r.themeFile), QByteArray(argv[2]));
    EXPECT_EQ(PosixFile::encodeName(r.colorFile), QByteArray(argv[3]));
}

// In a working folder whose path is longer than the system tells, a relative name is refused
// saying why; an absolute one still works.
TEST_F(CommandLineTest, ARelativeNameInAFolderTooDeepToNameIsRefusedSayingWhy)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses a folder deeper than 260 characters before the test's "
                    "folder is too deep to name";
#endif
    QTemporaryDir top;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(top.path()));
    // 25 levels of 200 characters and a separator add 25 * 201 = 5025 characters to the path, more
    // than the 4096 of Linux's PATH_MAX. Each level is made and entered by its relative name,
    // because the full path would soon be too long to use.
    const QString part(200, u'd');
    int depth = 0;
    for (; depth < 25; ++depth)
        ASSERT_TRUE(QDir().mkdir(part) && QDir::setCurrent(part));
    // One relative name is enough to be refused, whether it is the theme, the output file or the
    // file to open.
    for (const auto &args : {std::initializer_list<const char *>{"--import", "t.json", "/o.col"},
                             {"--from-vscode", "/t.json", "o.col"},
                             {"a.col"}}) {
        const CommandLine::Request r = parse(args);
        EXPECT_EQ(r.kind, Kind::Error);
        EXPECT_TRUE(r.text.contains(s("作業フォルダー"))) << r.text.toStdString();
    }
    EXPECT_EQ(parse({"/a.col"}).colorFile, s("/a.col"));
    // depth still holds the number of folders made, so the way back climbs and removes exactly
    // that many, the deepest first, since rmdir takes only an empty folder.
    for (; depth > 0; --depth)
        ASSERT_TRUE(QDir::setCurrent(s("..")) && QDir().rmdir(part));
    // The working folder belongs to the process, so it is restored before top is deleted at the
    // end of the test; later tests build their expected paths from it.
    ASSERT_TRUE(QDir::setCurrent(before));
}
