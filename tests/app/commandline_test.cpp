// What the program makes of its command line.
#include "app/commandline.h"
#include "testtext.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace
{

using Kind = CommandLine::Request::Kind;

class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(s("pigmara"));
        QCoreApplication::setApplicationVersion(s("1.2"));
    }
    static CommandLine::Request parse(std::initializer_list<const char *> args)
    {
        QStringList arguments{s("pigmara")};
        for (const char *a : args)
            arguments << s(a);
        return CommandLine::parse(arguments);
    }
};

} // namespace

TEST_F(CommandLineTest, AFileIsOpenedByItsAbsolutePath)
{
    struct Case {
        std::initializer_list<const char *> args;
        QString file;
    };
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

TEST_F(CommandLineTest, AnUnknownOptionOrASecondFileIsAnErrorThatSaysSo)
{
    struct Case {
        std::initializer_list<const char *> args;
        const char *says;
    };
    const Case cases[] = {
        {{"--bogus"}, "「bogus」"},
        {{"-x", "a.col"}, "「x」"},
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

TEST_F(CommandLineTest, OnlyHelpAndVersionAreAnsweredWithoutADisplay)
{
    struct Case {
        std::vector<const char *> argv;
        bool onlyPrints;
    };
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argv.back());
        EXPECT_EQ(CommandLine::onlyPrints(int(c.argv.size()), c.argv.data()), c.onlyPrints);
    }
}
