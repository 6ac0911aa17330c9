// The program's own start-up, as main() does it, ending after the window's first paint.
#include "firstpaintprobe.h"
#include "toolkit/qttoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtToolkit toolkit;
    frmMain window(toolkit);
    toolkit.setParentWidget(&window);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}
