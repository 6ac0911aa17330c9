#pragma once

#include "toolkit/qttoolkit.h"
#include "window/frmmain.h"

#include <QTranslator>

// What the program sets up before its event loop: Qt's own dialog texts in Japanese, the Qt
// toolkit and the window on it. Needs a QApplication first.
class Startup
{
public:
    Startup();
    frmMain &window() { return m_window; }

    // Loads Qt's own texts in Japanese into texts and installs them; false where Qt has none.
    static bool installQtTexts(QTranslator &texts);

private:
    // In this order: the texts are in place before any widget exists.
    QTranslator m_qtTexts;
    bool m_qtTextsInstalled = installQtTexts(m_qtTexts);
    QtToolkit m_toolkit;
    frmMain m_window{m_toolkit};
};
