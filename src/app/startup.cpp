/*
 * Joins the toolkit to its window once both members exist.
 */
#include "app/startup.h"

namespace pigmara
{

Startup::Startup()
{
    m_toolkit.setParentWidget(&m_window);
}

} // namespace pigmara
