#include "toolkit/qttoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program speaks Japanese; so do Qt's own dialogs and buttons where Qt has the texts.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtToolkit toolkit;
    frmMain window(toolkit);
    toolkit.setParentWidget(&window);
    window.show();
    return app.exec();
}
