// Not a test: saves a picture of the window in a language (the README's pictures).
// Usage: language_screenshot ja|en OUT.png FILE.col
#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "i18n/translations.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Four arguments are the program's name and the three of the usage line. A wrong count and an
    // unknown language both leave this empty and end in exit code 2.
    const std::optional<Language::Id> language =
        arguments.size() == 4 ? Language::fromName(arguments.at(1)) : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: language_screenshot ja|en OUT.png FILE.col\n");
        return 2;
    }
    // Made before the window, which takes its texts while it is built, and destroyed after it.
    const Translations texts(*language);
    ScriptedToolkit toolkit;
    frmMain window(toolkit);
    const QString path = QFileInfo(arguments.at(3)).absoluteFilePath();
    try {
        window.showLoadedColorFile(path, ColorFile::load(path));
    } catch (const EditorFileError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    window.show();
    // Lets pending layout and paint events run, so that the picture shows the finished window.
    QApplication::processEvents();
    // The format follows from the suffix of OUT; a failed save exits with 1, as a failed load
    // does.
    return window.grab().save(arguments.at(2)) ? 0 : 1;
}
