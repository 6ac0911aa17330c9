/*
 * Parses the command line under a short-lived QtCore application, then either answers it with a
 * text and an exit code or gives nullopt, which leaves the window to the caller.
 */
#include "app/withoutwindow.h"

#include "app/commandline.h"
#include "app/themeconvert.h"
#include "i18n/translations.h"
#include "platform/console.h"

#include <QCoreApplication>

#include <cstdio>

namespace pigmara
{

std::optional<int> answerWithoutWindow(int argc, char *argv[], Language::Id language)
{
    // Destroyed on return, since Qt allows one application at a time and the window needs its own
    // after nullopt.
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
        Console::write(outcome.written ? stdout : stderr, outcome.text);
        // Without force, an out that exists gives 1, its reason already on standard error.
        return outcome.written ? 0 : 1;
    }
    const bool failed = request.kind == Kind::Error;
    Console::write(failed ? stderr : stdout, request.text);
    return failed ? 1 : 0;
}

} // namespace pigmara
