#include "economy/core/AppPauseListener.h"
#include "economy/core/EconomyLog.h"
#include "tests/support/SceneTest.h"

namespace economy {
namespace {

class AppPauseListenerTest : public casino::SceneTest {
public:
    AppPauseListenerTest() { EconomyLog::EnableLogging(); }
    ~AppPauseListenerTest() override { EconomyLog::DisableLogging(); }
};

TEST_F(AppPauseListenerTest, SaysWhenTheAppLeavesAndComesBack)
{
    spawn<AppPauseListener>();
    EXPECT_EQ(timesLogged("AppPauseListener: starting app pause listener"), 1);
    engine().setPaused(true);
    EXPECT_EQ(timesLogged("AppPauseListener: On App Paused"), 1);
    engine().setPaused(false);
    EXPECT_EQ(timesLogged("AppPauseListener: On App Unpaused"), 1);
}

} // namespace
} // namespace economy
