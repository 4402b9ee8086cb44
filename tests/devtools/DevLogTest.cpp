/*
 * Checks the running log of DevLog: how many lines it keeps, how marks measure time within a
 * scope, and that it stays empty outside debug mode. The log and the debug flag are static, so the
 * fixture turns the flag on before a test and resets both afterwards.
 */
#include "devtools/DevLog.h"
#include "core/data/Data.h"
#include "platform/base/Reset.h"
#include "tests/support/SceneTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevLogTest : public SceneTest {
public:
    DevLogTest() { Data::debugMode = true; }
    ~DevLogTest() override
    {
        Data::debugMode = false;
        DevLog::resetStaticClassData();
    }
};

TEST_F(DevLogTest, KeepsTheLastThousandLinesEachEndingInALineBreak)
{
    for (int i = 0; i <= DevLog::RUNNING_LOG_LENGTH; ++i)
        DevLog::record("line " + std::to_string(i));
    ASSERT_EQ(DevLog::runningLog.count(), DevLog::RUNNING_LOG_LENGTH);
    EXPECT_TRUE(DevLog::runningLog.front().ends_with("] line 1"));
    const std::string records = DevLog::getRecords();
    EXPECT_EQ(std::ranges::count(records, '\n'), DevLog::RUNNING_LOG_LENGTH);
    EXPECT_TRUE(records.ends_with("line 1000\n"));
    EXPECT_TRUE(records.starts_with("[0000.")) << records.substr(0, 20);

    DevLog::record("one more");
    EXPECT_TRUE(DevLog::getRecords().ends_with("one more\n")) << "A new line makes the text again.";

    DevLog::resetStaticClassData();
    EXPECT_EQ(DevLog::getRecords(), "");
}

TEST_F(DevLogTest, MarksGiveTheTimeSinceTheScopesLastMark)
{
    DevLog::mark("load", "first");
    seconds(1.5);
    DevLog::mark("load", "second");
    // The first mark of a scope reads 0000.00, even though 1.5 seconds have passed since the first
    // mark of the load scope.
    DevLog::mark("other", "apart");
    EXPECT_EQ(timesLogged("0000.00 --load--> first"), 1);
    EXPECT_EQ(timesLogged("0001.50 --load--> second"), 1);
    EXPECT_EQ(timesLogged("0000.00 --other--> apart"), 1);
}

TEST_F(DevLogTest, OutsideDebugModeNothingIsKeptOrWritten)
{
    Data::debugMode = false;
    DevLog::record("hidden");
    DevLog::mark("scope", "hidden");
    EXPECT_TRUE(DevLog::runningLog.empty());
    EXPECT_TRUE(DevLog::markScopes.empty());
    EXPECT_EQ(timesLogged("hidden"), 0);
}

} // namespace
} // namespace casino
