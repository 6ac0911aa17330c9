#include "app/commandline.h"
#include "app/onceshown.h"
#include "app/startup.h"
#include "app/themeconvert.h"
#include "i18n/language.h"
#include "i18n/translations.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace
{

// Help, version and a theme's conversion need no window, and so no display; nor does a wrong
// option. Nothing when the command line asks for the window.
std::optional<int> withoutWindow(int argc, char *argv[], Language::Id language)
{
    QCoreApplication app(argc, argv);
    const Translations texts(language); // Qt's own lines of the help in that language too
    const CommandLine::Request request = CommandLine::parse(CommandLine::arguments(argc, argv));
    using Kind = CommandLine::Request::Kind;
    if (request.kind == Kind::Run)
        return std::nullopt;
    if (request.kind == Kind::FromVsCode || request.kind == Kind::Import) {
        const ThemeConvert::Outcome outcome = ThemeConvert::run(
            request.themeFile, request.colorFile,
            request.force ? ThemeConvert::Existing::Replace : ThemeConvert::Existing::Refuse,
            request.kind == Kind::Import ? ThemeConvert::Kinds::Any
                                         : ThemeConvert::Kinds::VsCodeOnly);
        std::fputs(outcome.text.toLocal8Bit().constData(), outcome.written ? stdout : stderr);
        return outcome.written ? 0 : 1;
    }
    const bool failed = request.kind == CommandLine::Request::Kind::Error;
    std::fputs(request.text.toLocal8Bit().constData(), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pigmara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIGMARA_VERSION));
    const Language::Id language = Language::chosen(argc, argv);
    if (CommandLine::needsNoWindow(argc, argv) || CommandLine::findsNoDisplay(argc, argv)) {
        if (const std::optional<int> answered = withoutWindow(argc, argv, language))
            return *answered;
    }

    QApplication app(argc, argv); // takes the toolkit's own options off the command line
    const Translations texts(language);
    const CommandLine::Request request = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (request.kind != CommandLine::Request::Kind::Run) {
        std::fputs(request.text.toLocal8Bit().constData(), stderr);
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
