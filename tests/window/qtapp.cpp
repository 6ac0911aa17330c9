#include "qtapp.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

int argc = 1;
char name[] = "pigmara-test";
char *argv[] = {name, nullptr};
std::unique_ptr<QApplication> app;

// Made before the first test and gone after the last, before static objects are destroyed.
class QtAppEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testApp(); }
    void TearDown() override { app.reset(); }
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace

QApplication &testApp()
{
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    return *app;
}
