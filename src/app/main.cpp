#include "app/commandline.h"
#include "app/startup.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace
{

// Help and version need no window, and so no display.
int printOnly(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTranslator qtTexts;
    Startup::installQtTexts(qtTexts); // Qt's own lines of the help in Japanese too
    const CommandLine::Request request = CommandLine::parse(QCoreApplication::arguments());
    const bool failed = request.kind == CommandLine::Request::Kind::Error;
    std::fputs(request.text.toLocal8Bit().constData(), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pigmara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIGMARA_VERSION));
    if (CommandLine::onlyPrints(argc, argv))
        return printOnly(argc, argv);

    QApplication app(argc, argv); // takes the toolkit's own options off the command line
    const CommandLine::Request request = CommandLine::parse(QCoreApplication::arguments());
    if (request.kind != CommandLine::Request::Kind::Run) {
        std::fputs(request.text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    Startup startup;
    startup.window().show();
    if (!request.colorFile.isEmpty()) {
        // Once the window is up, so that a message about the file has it behind it.
        QMetaObject::invokeMethod(
            &startup.window(),
            [&startup, file = request.colorFile] { startup.window().openNamedColorFile(file); },
            Qt::QueuedConnection);
    }
    return app.exec();
}
