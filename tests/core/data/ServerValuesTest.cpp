/*
 * These tests pass JSON as the server would send it into live data, game constants, custom player
 * fields and timed values, and check what the game then reads. What they fill is static state, so
 * a value set by one call is seen by the next. For timed values the path is a circle: a timer runs
 * out, update queues a server action, and the reply event sets both the value and a new timer.
 */
#include "app/Glb.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/RefreshableData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "store/rewards/WatchToEarn.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace casino;
using testing::HasSubstr;
using ServerValuesTest = SceneTest;

TEST_F(ServerValuesTest, LiveDataReportsWhatIsMissing)
{
    const LiveData data(JSON::parse(R"({"RATE": 3})"));
    EXPECT_EQ(data.getInt("RATE", 7), 3);
    EXPECT_FALSE(data.hasKey("OTHER"));

    expectError("LiveData does not contain key: OTHER");
    // A missing key and a missing document both give the caller's default, but each logs its own
    // error.
    EXPECT_EQ(data.getInt("OTHER", 7), 7);
    expectError("LiveData json is null or invalid.");
    EXPECT_TRUE(LiveData(nullptr).getBool("RATE", true));
}

TEST_F(ServerValuesTest, AResetPutsTheServersConstantsBackToWhatAFreshStartHas)
{
    const int baseWager = Glb::GLOBAL_BASE_WAGER;
    const float rollup = Glb::ROLLUP_MULTIPLIER;
    const auto data = JSON::parse(R"({"constants": {"global_base_wager": 1234, "rollup_multiplier": 2.5}})");
    Data::setConstant(Glb::GLOBAL_BASE_WAGER, data, "global_base_wager");
    Data::setConstant(Glb::ROLLUP_MULTIPLIER, data, "rollup_multiplier");
    // Setting the constant a second time finds 1234 in place. The reset must still return to the
    // value from before the first call.
    Data::setConstant(Glb::GLOBAL_BASE_WAGER, data, "global_base_wager");
    ASSERT_EQ(Glb::GLOBAL_BASE_WAGER, 1234);

    Data::resetStaticClassData();
    EXPECT_EQ(Glb::GLOBAL_BASE_WAGER, baseWager);
    EXPECT_EQ(Glb::ROLLUP_MULTIPLIER, rollup);
}

TEST_F(ServerValuesTest, ACustomFieldGoesToTheServerOnlyIfItKnowsIt)
{
    // Only "views" is declared as a field the server knows, so "local" is kept in the device's
    // settings.
    CustomPlayerData::populateFields({JSON::parse(R"({"key_name": "views"})")});
    CustomPlayerData::populateAll(JSON::parse(R"({"views": {"value": "12.9"}, "local": {"value": "1"}})"));
    // The stored "5" wins over the "1" that came with the player's data, and the log says so once.
    Settings::setString("local", "5");
    EXPECT_EQ(CustomPlayerData::getInt("views"), 12);
    EXPECT_EQ(CustomPlayerData::getInt("local"), 5);

    CustomPlayerData::setValue("local", true);
    EXPECT_EQ(Settings::getString("local"), "True");
    EXPECT_EQ(ServerAction::pendingActionCount(), 0);
    EXPECT_EQ(timesLogged("Using PlayerPref value 5 for key local"), 1);

    CustomPlayerData::setValue("views", 13);
    EXPECT_EQ(CustomPlayerData::getString("views"), "13");
    EXPECT_THAT(ServerAction::getBatchString(), HasSubstr("set_custom_player_field"));
}

TEST_F(ServerValuesTest, StaleValuesAreAskedForAndTheReplyRestartsTheirTimer)
{
    // Each timer has a name, a length in seconds and the keys to ask for when it runs out.
    RefreshableData::setDataTimer("late_ttl", 90, {"late"});
    RefreshableData::setDataTimer("mobile_w2e_inventory_ttl", 30, {"mobile_w2e_inventory"});
    clock.advance(29);
    RefreshableData::update();
    EXPECT_EQ(ServerAction::pendingActionCount(), 0);

    clock.advance(1);
    RefreshableData::update();
    // The second update finds the request already pending and must not queue another.
    RefreshableData::update();
    EXPECT_EQ(ServerAction::pendingActionCount(), 1);
    EXPECT_THAT(ServerAction::getBatchString(), HasSubstr(R"(["mobile_w2e_inventory_ttl","mobile_w2e_inventory"])"));

    Server::dispatchEvents({JSON::parse(R"({"type": "refresh_data", "field_data":
        {"mobile_w2e_inventory_ttl": 600, "mobile_w2e_inventory": 4, "mobile_w2e_reward_amount": 1}})")});
    EXPECT_EQ(WatchToEarn::inventory, 4);
    EXPECT_EQ(WatchToEarn::rewardAmount, 0);
    EXPECT_EQ(RefreshableData::timers().at("mobile_w2e_inventory_ttl").timer->timeRemaining(), 600);

    // 29 + 1 + 60 makes 90 seconds, so "late_ttl" is due, while the inventory's restarted timer
    // has 540 of its 600 left.
    clock.advance(60);
    RefreshableData::update();
    EXPECT_EQ(RefreshableData::pendingRefreshTimers().keys(), List<std::string>{"late_ttl"});
}

TEST_F(ServerValuesTest, ARefreshedValueHasOneReader)
{
    // WatchToEarn reads the inventory, so a second reader of it would leave one of the two silently unread.
    EXPECT_THROW(
        RefreshableData::addFieldReader("mobile_w2e_inventory", [](const JSON&, const std::string&) {}), Fault);

    // The refused reader has not displaced the first one, which still gets the 7.
    RefreshableData::onRefreshData(JSON::parse(R"({"field_data": {"mobile_w2e_inventory": 7}})"));
    EXPECT_EQ(WatchToEarn::inventory, 7);
}
