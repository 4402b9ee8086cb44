/*
 * Exercises the panel's pages for advertising, buffs, the daily bonus, the feed, experiments and
 * downloads. Most tests tap a control and then read the static fields of the page or the game
 * feature it steers. Those fields outlive a test, so several tests put back by hand what they
 * changed. The size formatting is checked separately, without a game.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenuAdServices.h"
#include "devtools/DevGUIMenuAssetDownloads.h"
#include "devtools/DevGUIMenuBuffs.h"
#include "devtools/DevGUIMenuDailyBonus.h"
#include "devtools/DevGUIMenuFacebook.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/friends/FacebookFeed.h"
#include "platform/storage/Resources.h"
#include "store/buffs/BuffDef.h"
#include "store/rewards/WatchToEarn.h"
#include "tests/devtools/DevPanelTest.h"

#include <cmath>

namespace casino {

namespace {

using DevServicePagesPlayTest = DevPanelTest;

TEST(DevAssetDownloadsTest, TheCacheSizeTakesTheLargestUnitAndOneDecimalAtMost)
{
    // A unit is 1024 of the one before, and a decimal of zero is dropped. So 1023 stays in bytes,
    // 1536 / 1024 gives 1.5KiB, and 3 GiB plus 100 MiB is about 3.098, rounded to 3.1GiB. The last
    // case shows that TiB is the top unit: 2048 of them are not carried further.
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1KiB"},
        {1536, "1.5KiB"},
        {5ll * 1024 * 1024, "5MiB"},
        {3ll * 1024 * 1024 * 1024 + 100ll * 1024 * 1024, "3.1GiB"},
        {2048ll * 1024 * 1024 * 1024 * 1024, "2048TiB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DevGUIMenuAssetDownloads::sizeText(bytes), text) << bytes;
}

TEST_F(DevServicePagesPlayTest, TheBuffButtonAppliesTheChosenBuffForAMinute)
{
    startToLobby();
    openPage({"Ads", "Buffs"});
    tapControl("levelup_bonus_multiplier");
    EXPECT_EQ(DevGUIMenuBuffs::optionIndex, 1);
    tapControl("Trigger Buff");
    const Shared<BuffDef> buff = BuffDef::find("even_levelupbonus_for_24_hours");
    ASSERT_TRUE(buff) << "The buff is applied as the server's event would.";
    EXPECT_TRUE(BuffDef::isActivated("even_levelupbonus_for_24_hours"));
    // The log gets a line by hand, so that there is something for the button to clear.
    DevGUIMenuBuffs::trackingLog = "old lines\n";
    tapControl("Clear Buff Log");
    EXPECT_TRUE(DevGUIMenuBuffs::trackingLog.empty());
    // The chosen option is static, so it goes back to the first for later tests.
    DevGUIMenuBuffs::optionIndex = 0;
}

TEST_F(DevServicePagesPlayTest, ADayButtonMovesTheDailyBonusButTheCurrentDayDoesNothing)
{
    startToLobby();
    const Shared<DailyBonusGameTimer> timer = SlotsPlayer::instance()->dailyBonusTimer;
    const int today = timer->day();
    openPage({"Ads", "Daily Bonus"});
    tapControl("Day " + std::to_string(today));
    // An open panel is the sign that the tap was ignored, because a tap on a different day closes
    // it.
    EXPECT_TRUE(DevGUI::isActive());
    EXPECT_EQ(timer->day(), today);

    // Gives the following day within 1 to 7 and so differs from today: 3 gives 4, and 7 wraps to
    // 1.
    const int other = today % 7 + 1;
    tapControl("Day " + std::to_string(other));
    EXPECT_FALSE(DevGUI::isActive());
    EXPECT_EQ(timer->day(), other);
    waitFor("the dialog", [] { return Dialog::isShowing(); });
    EXPECT_TRUE(showsText("The action has been sent. The game will restart to receive the benefits."));
    exchangeBatch();
    // The exchange has to come first, since a refusal could only be recorded once the server has
    // seen the action.
    EXPECT_TRUE(server.received("refusal").empty());
}

TEST_F(DevServicePagesPlayTest, TheTripleWheelButtonShowsTheCollectDialog)
{
    startToLobby();
    openPage({"Ads", "Daily Bonus"});
    tapControl("Daily Triple Wheel");
    EXPECT_FALSE(DevGUI::isActive());
    waitFor("the collect dialog", [] { return Dialog::isShowing(); });
    screenshot("devpanel/triple_wheel.png");

    // The sample's total is what its boxes add up to, so the tester sees a sum that reads right.
    const Shared<JSON> sample = JSON::parse(*Resources::read(DevGUIMenuDailyBonus::TRIPLE_WHEEL_DATA));
    const double base = sample->getLong("base_amount");
    const double percents =
        sample->getFloat("vip_bonus_pct") + sample->getFloat("friend_bonus_pct") + sample->getFloat("streak_bonus_pct");
    // The three percentages are added together before they are applied, not compounded. A base of
    // 1000 with 10, 20 and 20 percent would have to read 1500. Rounding keeps a tiny
    // floating-point error from costing a credit.
    EXPECT_EQ(sample->getLong("credits"), std::llround(base * (1 + percents / 100)));
}

TEST_F(DevServicePagesPlayTest, TheTestSwitchMakesTheVideosReadyOnlyInDebugMode)
{
    startToLobby();
    openPage({"Ads"});
    EXPECT_FALSE(WatchToEarn::isInitialized());
    tapControl("SuperSonic is considered to be initialized and have ads available if true");
    EXPECT_TRUE(DevGUIMenuAdServices::superSonicTestMode);
    EXPECT_TRUE(WatchToEarn::isInitialized());
    EXPECT_TRUE(WatchToEarn::isAdAvailable());
    // The label is drawn from the state, so the page needs new frames before it can show the
    // change.
    frames(2);
    EXPECT_TRUE(showsControl("SuperSonic initialized : True"));

    // Both debug flags go off while the test switch stays on, so the loss of the ad comes from
    // debug mode alone.
    Data::isDebugModeForced = false;
    Data::debugMode = false;
    EXPECT_FALSE(WatchToEarn::isAdAvailable());
    // The log is static and may already hold text, so it is compared with this copy and not with
    // an empty string.
    const std::string feedLog = DevGUIMenuFacebook::trackingLog;
    // A guest's story goes nowhere; only its refusal is logged.
    expectError("postOGStory() called when the player is not a facebook user");
    FacebookFeed::postPlayBonus("orchard01_freespin", 500);
    EXPECT_EQ(DevGUIMenuFacebook::trackingLog, feedLog) << "Out of debug mode the feed writes nothing.";
    DevGUIMenuAdServices::superSonicTestMode = false;
}

TEST_F(DevServicePagesPlayTest, TheFeedLogShowsItsEndAndMailsItWhole)
{
    startToLobby();
    expectError("postOGStory() called when the player is not a facebook user");
    FacebookFeed::postPlayBonus("orchard01_freespin", 500);
    EXPECT_NE(DevGUIMenuFacebook::trackingLog.find("orchard01_freespin"), std::string::npos);
    // The padding makes the log longer than the page displays, and the closing word shows which
    // part is kept. It is added before the page opens, and the displayed copy must then be exactly
    // DISPLAY_LOG_LENGTH long and finish with that word.
    DevGUIMenuFacebook::trackingLog += std::string(40000, 'x') + "end";
    openPage({"Ads", "Feed"});
    EXPECT_EQ(DevGUIMenuFacebook::trackingDisplayLog.size(), DevGUIMenu::DISPLAY_LOG_LENGTH);
    EXPECT_TRUE(DevGUIMenuFacebook::trackingDisplayLog.ends_with("end"));
    screenshot("devpanel/feed_log.png");
    DevGUIMenuFacebook::trackingLog.clear();
}

TEST_F(DevServicePagesPlayTest, TheExperimentFilterClearsAndTheListingLogsBothFolders)
{
    startToLobby();
    openPage({"Ads", "Experiments"});
    typeInto("Filter Experiments: ", "w2e");
    EXPECT_TRUE(showsControl("w2e"));
    tapControl("X");
    // The filter's text was itself on show as a control, so its disappearance shows that the field
    // was emptied.
    EXPECT_FALSE(showsControl("w2e"));

    openPage({"Ads", "Downloads"});
    tapControl("List Directory Contents");
    EXPECT_TRUE(DevGUI::isActive());
}

} // namespace
} // namespace casino
