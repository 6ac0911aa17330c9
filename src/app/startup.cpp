#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

Startup::Startup()
{
    m_toolkit.setParentWidget(&m_window);
}

bool Startup::installQtTexts(QTranslator &texts)
{
    // The program speaks Japanese; so do Qt's own dialogs and buttons where Qt has the texts.
    if (!texts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QApplication::installTranslator(&texts);
}
