// The copies the session's writes keep go into a state folder of this run's own, not the user's.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class StateFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path()));
    }

private:
    QTemporaryDir m_dir;
};

[[maybe_unused]] ::testing::Environment *const stateFolder =
    ::testing::AddGlobalTestEnvironment(new StateFolder);

} // namespace
