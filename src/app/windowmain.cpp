#include "app/windowmain.h"

#include "app/commandline.h"
#include "app/onceshown.h"
#include "app/startup.h"
#include "i18n/translations.h"
#include "platform/console.h"

#include <QApplication>

#include <cstdio>

namespace pigmara
{

int runWindow(int argc, char *argv[], Language::Id language)
{
    QApplication app(argc, argv); // takes the toolkit's own options off the command line
    const Translations texts(language);
    const CommandLine::Request request = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (request.kind != CommandLine::Request::Kind::Run) {
        Console::write(stderr, request.text);
        return 1;
    }
    Startup startup;
    startup.window().show();
    if (!request.colorFile.isEmpty()) {
        // Once the window is on the screen, so that a message about the file stands over it.
        runOnceShown(&startup.window(), [&startup, file = request.colorFile] {
            startup.window().openNamedColorFile(file);
        });
    }
    return app.exec();
}

} // namespace pigmara
