#include "app/commandline.h"
#include "app/settingnote.h"
#include "app/withoutwindow.h"
#include "i18n/language.h"

#ifdef PIGMARA_WINDOW_FROM_BIN
#include "app/windowlibrary.h"
#else
#include "app/windowmain.h"
#endif

#include <QCoreApplication>

#include <optional>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pigmara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIGMARA_VERSION));
    const pigmara::Language::AtStart start = pigmara::Language::atStart(argc, argv);
    pigmara::tellIgnoredSetting(argc, argv, start);
    const pigmara::Language::Id language = start.language;
    // Help, version and a theme's conversion need no window, and so no display; nor does a
    // wrong option.
    if (pigmara::CommandLine::needsNoWindow(argc, argv) ||
        pigmara::CommandLine::findsNoDisplay(argc, argv)) {
        if (const std::optional<int> answered = pigmara::answerWithoutWindow(argc, argv, language))
            return *answered;
    }
#ifdef PIGMARA_WINDOW_FROM_BIN
    return pigmara::runWindowLibrary(argc, argv, language);
#else
    return pigmara::runWindow(argc, argv, language); // Windows: one program holds the window
#endif
}
