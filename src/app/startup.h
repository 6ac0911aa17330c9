#pragma once

#include "toolkit/qttoolkit.h"
#include "window/frmmain.h"

namespace pigmara
{

// What the program sets up before its event loop: the Qt toolkit and the window on it. Needs a
// QApplication first, and the texts of the language installed (Translations), so that they are
// in place before any widget exists.
class Startup
{
public:
    Startup();
    frmMain &window() { return m_window; }

private:
    QtToolkit m_toolkit;
    frmMain m_window{m_toolkit};
};

} // namespace pigmara
