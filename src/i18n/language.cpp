/*
 * Decides which language the program speaks from three sources, each weaker than the one before:
 * the command line, the stored setting and the desktop's locale. atStart gathers them and hands
 * them to choose, which falls through to the next source whenever fromName does not know a name.
 * forLocale ends the chain and always gives an answer.
 */
#include "i18n/language.h"

#include <QSettings>

#include <cstring>

namespace pigmara
{

namespace Language
{

std::optional<Id> fromName(const QString &name)
{
    // The comparison is exact: "JA" or "ja_JP" is no name here.
    if (name == QLatin1String("ja"))
        return Id::Japanese;
    if (name == QLatin1String("en"))
        return Id::English;
    return std::nullopt;
}

QString name(Id language)
{
    return language == Id::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

Id forLocale(const QLocale &locale)
{
    // For a list of de-DE, ja-JP, en-US the German entry is passed over and the Japanese one
    // decides.
    for (const QString &ui : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(ui).language();
        if (language == QLocale::Japanese)
            return Id::Japanese;
        if (language == QLocale::English)
            return Id::English;
    }
    return Id::English;
}

Id choose(const std::optional<QString> &asked, const std::optional<QString> &setting,
          const QLocale &desktop)
{
    if (asked) {
        if (const std::optional<Id> language = fromName(*asked))
            return *language;
    }
    if (setting) {
        if (const std::optional<Id> language = fromName(*setting))
            return *language;
    }
    return forLocale(desktop);
}

std::optional<QString> askedOnCommandLine(int argc, const char *const *argv)
{
    // Stays nullopt until an option is met; a later one overwrites an earlier one. "--lang=" with
    // nothing after it gives an empty text, not nullopt, and choose then passes it over.
    std::optional<QString> asked;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--") == 0)
            break; // what follows are file names
        // ++i steps over the value so that it is not read as an option itself. A "--lang" in last
        // place has no value and is left out.
        if (std::strcmp(a, "--lang") == 0 && i + 1 < argc)
            asked = QString::fromLocal8Bit(argv[++i]);
        else if (std::strncmp(a, "--lang=", 7) == 0)
            asked = QString::fromLocal8Bit(a + 7);
    }
    return asked;
}

std::optional<QString> setting()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pigmara"),
                             QStringLiteral("pigmara"));
    // An absent key gives an invalid QVariant, which tells "not set" apart from a value that is
    // empty.
    const QVariant value = settings.value(QStringLiteral("language"));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

Id chosen(int argc, const char *const *argv)
{
    return atStart(argc, argv).language;
}

AtStart atStart(int argc, const char *const *argv)
{
    // Read once, so that the choice and the report below rest on the same value.
    const std::optional<QString> value = setting();
    AtStart start{choose(askedOnCommandLine(argc, argv), value, QLocale::system()), std::nullopt};
    // Does not depend on --lang: with "--lang en" and a setting of "fr", language is English and
    // ignoredSetting is still "fr".
    if (value && !fromName(*value))
        start.ignoredSetting = value;
    return start;
}

QString settingsFile()
{
    // The arguments must stay the same as in setting(), or the path shown would not be that of the
    // file read.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pigmara"),
                     QStringLiteral("pigmara"))
        .fileName();
}

} // namespace Language

} // namespace pigmara
