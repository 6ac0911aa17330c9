#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace pigmara
{

namespace
{

// Qt's catalogue: where Qt keeps it, else beside the program (a Windows build deploys it in
// "translations" there).
bool loadQtCatalogue(QTranslator &catalogue, Language::Id language)
{
    const QLocale locale = language == Language::Id::Japanese
                               ? QLocale(QLocale::Japanese, QLocale::Japan)
                               : QLocale(QLocale::English, QLocale::UnitedStates);
    for (const QString &folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (catalogue.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace

QString Translations::ownCatalogue(Language::Id language)
{
    return language == Language::Id::English ? QStringLiteral(":/i18n/pigmara_en.qm") : QString();
}

Translations::Translations(Language::Id language) : m_language(language)
{
    const QString own = ownCatalogue(language);
    m_ownInstalled =
        own.isEmpty() || (m_own.load(own) && QCoreApplication::installTranslator(&m_own));
    // Without our catalogue the program's texts stay Japanese: so do Qt's, rather than mixed.
    const Language::Id qtLanguage = m_ownInstalled ? language : Language::Id::Japanese;
    m_qtInstalled =
        loadQtCatalogue(m_qt, qtLanguage) && QCoreApplication::installTranslator(&m_qt);
}

} // namespace pigmara
