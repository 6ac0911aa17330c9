#include "app/startup.h"

Startup::Startup()
{
    m_toolkit.setParentWidget(&m_window);
}
