// pigmara-window: the window, started by pigmara in its place when the command line asks for it.
#include "app/windowmain.h"
#include "i18n/language.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("pigmara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIGMARA_VERSION));
    return pigmara::runWindow(argc, argv, pigmara::Language::chosen(argc, argv));
}
