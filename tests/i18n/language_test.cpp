// Which language the program starts in: --lang, then the setting, then the desktop's languages.
#include "i18n/language.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace pigmara;

namespace
{

using Language::Id;

// The table covers Japanese with and without a territory ("ja_JP", "ja") and five locales of other
// languages, the neutral "C" locale among them. There is no third outcome: a language without
// texts of its own, such as German, gets English.
TEST(Language, DesktopLanguagesDecideJapaneseOnlyForJapanese)
{
    const struct {
        const char *locale;
        Id expected;
    } cases[] = {
        {"ja_JP", Id::Japanese}, {"ja", Id::Japanese},   {"en_US", Id::English},
        {"en_GB", Id::English},  {"de_DE", Id::English}, {"zh_CN", Id::English},
        {"C", Id::English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Language::forLocale(QLocale(QString::fromLatin1(c.locale))), c.expected)
            << c.locale;
}

// In the rows where a name decides, the desktop would give the other language, so the fallback
// cannot pass for the right answer. With "fr" asked and "ja" set on a German desktop, "fr" names
// nothing, the setting is tried next and Japanese wins. "JA" shows that case counts: were it
// accepted the result would be Japanese, but it falls through to the German desktop and so to
// English.
TEST(Language, CommandLineThenSettingThenDesktop)
{
    // Absent is not the same as empty: the row with QString() passes a value that is there but
    // names nothing. Both end at the next source in line.
    const std::optional<QString> none;
    const QLocale japanese(QStringLiteral("ja_JP"));
    const QLocale german(QStringLiteral("de_DE"));
    const struct {
        std::optional<QString> asked, setting;
        QLocale desktop;
        Id expected;
    } cases[] = {
        {none, none, japanese, Id::Japanese},
        {none, none, german, Id::English},
        {QStringLiteral("en"), none, japanese, Id::English},
        {QStringLiteral("ja"), QStringLiteral("en"), german, Id::Japanese},
        {none, QStringLiteral("ja"), german, Id::Japanese},
        {none, QStringLiteral("en"), japanese, Id::English},
        // A name that is no language of ours is passed over, never taken as English.
        {QStringLiteral("fr"), QStringLiteral("ja"), german, Id::Japanese},
        {QStringLiteral("JA"), none, german, Id::English},
        {QString(), none, japanese, Id::Japanese},
        {none, QStringLiteral("english"), japanese, Id::Japanese},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Language::choose(c.asked, c.setting, c.desktop), c.expected)
            << c.asked.value_or(QStringLiteral("-")).toStdString() << " "
            << c.setting.value_or(QStringLiteral("-")).toStdString();
}

// The answer is the text after the option, which choose then judges. A missing value gives no
// answer at all, while "--lang=" gives an empty text.
TEST(Language, AskedOnTheRawCommandLine)
{
    const struct {
        // Unlike the argv of main, this vector has no null pointer after its last entry. The scan
        // therefore has to stop at the count, also when "--lang" is the last argument and its
        // value would lie one past the end.
        std::vector<const char *> argv;
        std::optional<QString> expected;
    } cases[] = {
        {{"pigmara"}, std::nullopt},
        {{"pigmara", "--lang", "en"}, QStringLiteral("en")},
        {{"pigmara", "--lang=ja", "x.col"}, QStringLiteral("ja")},
        {{"pigmara", "--lang", "en", "--lang=ja"}, QStringLiteral("ja")}, // the last counts
        {{"pigmara", "--lang"}, std::nullopt},                            // no value
        {{"pigmara", "--lang="}, QString()},
        {{"pigmara", "--", "--lang", "en"}, std::nullopt}, // a file named --lang
        {{"pigmara", "--language", "en"}, std::nullopt},
        {{"pigmara", "x.col", "--lang", "en"}, QStringLiteral("en")},
    };
    for (const auto &c : cases) {
        const std::optional<QString> asked =
            Language::askedOnCommandLine(int(c.argv.size()), c.argv.data());
        EXPECT_EQ(asked, c.expected) << c.argv.size() << " arguments, last " << c.argv.back();
    }
}

TEST(Language, SettingIsReadFromTheSettingsFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The path holds for the whole process and stays set after the test, so each test that reads
    // settings points it to its own directory first.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    // With no file the answer is an absent value, not an empty text.
    EXPECT_EQ(Language::setting(), std::nullopt);
    // QFile creates the file but not its directory, so this has to come before the open.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("pigmara")));
    QFile file(home.filePath(QStringLiteral("pigmara/pigmara.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings keeps keys that have no group under [General], so this one is read as plain
    // "language".
    file.write("[General]\nlanguage=en\n");
    // Closing writes out what QFile still buffers; the next read goes through the path and not
    // through this object.
    file.close();
    EXPECT_EQ(Language::setting(), QStringLiteral("en"));
}

// A setting that names no language is passed over and kept to be told of; one that names a
// language, or none at all, is not told of, whatever --lang says.
TEST(Language, SettingThatNamesNoLanguageIsToldOf)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("pigmara")));
    // The rows below write and remove through settingsFile, so it must first be shown to lie
    // inside the temporary directory.
    EXPECT_EQ(Language::settingsFile(), home.filePath(QStringLiteral("pigmara/pigmara.ini")));
    const struct {
        const char *file; // the settings file's text, nullptr for no file
        std::vector<const char *> argv;
        // The setting's text just as the file has it, so "EN" is told of as "EN" and an empty
        // value as an empty text.
        std::optional<QString> ignored;
    } cases[] = {
        {nullptr, {"pigmara"}, std::nullopt},
        {"[General]\nlanguage=en\n", {"pigmara"}, std::nullopt},
        {"[General]\nlanguage=fr\n", {"pigmara"}, QStringLiteral("fr")},
        {"[General]\nlanguage=fr\n", {"pigmara", "--lang", "en"}, QStringLiteral("fr")},
        {"[General]\nlanguage=\n", {"pigmara"}, QString()},
        {"[General]\nlanguage=EN\n", {"pigmara"}, QStringLiteral("EN")},
    };
    for (const auto &c : cases) {
        // Takes away the file of the row before, so that a row with nullptr has none wherever it
        // stands in the table.
        QFile::remove(Language::settingsFile());
        if (c.file) {
            // This object ends with the block, which closes the file and flushes the text before
            // atStart reads it.
            QFile file(Language::settingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        const Language::AtStart start = Language::atStart(int(c.argv.size()), c.argv.data());
        EXPECT_EQ(start.ignoredSetting, c.ignored) << (c.file ? c.file : "no file");
        // Without --lang the language may come from the desktop of the machine that runs the test,
        // so it is checked only in the row that has arguments.
        if (c.argv.size() > 1) {
            EXPECT_EQ(start.language, Id::English); // --lang decides all the same
        }
    }
}

TEST(Language, NamesBothWays)
{
    for (const Id language : {Id::Japanese, Id::English})
        EXPECT_EQ(Language::fromName(Language::name(language)), language);
    // Names are matched whole: a trailing blank is not trimmed.
    EXPECT_EQ(Language::fromName(QStringLiteral("ja ")), std::nullopt);
}

} // namespace
