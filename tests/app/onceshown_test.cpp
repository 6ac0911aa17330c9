// What the program runs once its window is on the screen: the open of a file named on the
// command line, whose message must stand over the window.
#include "app/onceshown.h"
#include "qtapp.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace pigmara;

TEST(RunOnceShown, RunsOnceAfterTheWindowIsOnTheScreenAndNotBefore)
{
    testApp();
    QWidget window;
    int runs = 0;
    bool exposedThen = false;
    runOnceShown(&window, [&] {
        ++runs;
        exposedThen = window.windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not before the window is shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_TRUE(exposedThen);
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);

    // A window already on the screen: at the next turn of the event loop.
    int later = 0;
    runOnceShown(&window, [&] { ++later; });
    EXPECT_EQ(later, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return later > 0; }, 5000));
    EXPECT_EQ(later, 1);
}
