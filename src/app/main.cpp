#include "toolkit/qttoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The standard dialogs in the user's language where Qt has a translation.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtToolkit toolkit;
    frmMain window(toolkit);
    toolkit.setParentWidget(&window);
    window.show();
    return app.exec();
}
