#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace pigmara
{

// The language the program speaks: its own Japanese, or English for a desktop in any other
// language. --lang ja|en on the command line, then the setting "language", override the
// desktop's.
namespace Language
{

enum class Id { Japanese, English };

// "ja" or "en", as --lang and the setting write them; nullopt for any other text.
std::optional<Id> fromName(const QString &name);
QString name(Id language);

// The desktop's languages in its order of preference (a locale's uiLanguages()): the first that
// is Japanese or English decides, and English where none is.
Id forLocale(const QLocale &locale);

// What --lang asks, then the setting, then the desktop. A name that is neither "ja" nor "en" is
// passed over here; the command line tells of a wrong --lang.
Id choose(const std::optional<QString> &asked, const std::optional<QString> &setting,
          const QLocale &desktop);

// The value of the last --lang on the raw command line ("--lang en" or "--lang=en"), before any
// "--"; nullopt where there is none. Read before Qt's application exists, so that --help is
// already in that language.
std::optional<QString> askedOnCommandLine(int argc, const char *const *argv);

// The setting "language" in the program's settings file (pigmara/pigmara.ini in the user's
// configuration folder); nullopt where it is not set.
std::optional<QString> setting();

// All three, as the program starts: the command line, the setting and the system's locale.
Id chosen(int argc, const char *const *argv);

// The same, with the setting's value where it names no language of ours and so was passed over
// (nullopt where the setting is unset or names one), for the program to tell of.
struct AtStart {
    Id language;
    std::optional<QString> ignoredSetting;
};
AtStart atStart(int argc, const char *const *argv);

// The settings file that holds "language", as its path is shown.
QString settingsFile();

} // namespace Language

} // namespace pigmara
