/*
 * Sends left clicks to the window's controls, found by name, and to its numbered item labels.
 */
#include "windowtest.h"

#include <QTest>

namespace pigmara
{

void WindowTest::click(const char *name)
{
    QWidget *widget = control(name);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::clickItem(int n)
{
    QTest::mouseClick(itemLabel(n), Qt::LeftButton);
}

} // namespace pigmara
