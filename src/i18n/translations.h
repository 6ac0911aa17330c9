#pragma once

#include "i18n/language.h"

#include <QTranslator>

namespace pigmara
{

// The catalogues of a language, installed while this lives: the program's own (embedded) and
// Qt's for its dialogs and buttons. The Japanese texts are the program's source texts, so for
// Japanese only Qt's catalogue is installed. Needs a QCoreApplication first.
class Translations
{
public:
    explicit Translations(Language::Id language);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    Language::Id language() const { return m_language; }
    // Whether the program's catalogue is in place (always true for Japanese, which needs none).
    bool ownInstalled() const { return m_ownInstalled; }
    // Whether Qt's catalogue of the language (of Japanese where ours is missing) was found
    // and installed.
    bool qtInstalled() const { return m_qtInstalled; }

    // Where the program's catalogue of a language is embedded; empty for Japanese.
    static QString ownCatalogue(Language::Id language);

private:
    Language::Id m_language;
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
};

} // namespace pigmara
