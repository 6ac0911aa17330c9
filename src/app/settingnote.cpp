/*
 * Writes the note about an ignored language setting to standard error, building an application and
 * the language's texts only when there is one to tell.
 */
#include "app/settingnote.h"

#include "i18n/translations.h"
#include "platform/console.h"
#include "window/usertext.h"

#include <QCoreApplication>

#include <cstdio>

namespace pigmara
{

void tellIgnoredSetting(int argc, char *argv[], const Language::AtStart &start)
{
    if (!start.ignoredSetting)
        return;
    // Gone again on return, so that a later application can be made.
    const QCoreApplication app(argc, argv); // for the texts of the language
    const Translations texts(start.language);
    const QString text = UserText::ignoredLanguageSetting(
        QCoreApplication::applicationName(), *start.ignoredSetting, Language::settingsFile());
    Console::write(stderr, text);
}

} // namespace pigmara
