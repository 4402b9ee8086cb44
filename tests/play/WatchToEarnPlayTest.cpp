/*
 * Plays the rewarded videos from offer to payment, with the client's balance, inventory and
 * dialogs checked against what the server holds and has received. Each test first loads tables
 * that set the reward and the number of videos, then starts a video through the game or marks one
 * as watched directly. A grant leads to the collect dialog, a missing grant to thanks, and an
 * empty inventory to an apology. Client and server are compared after the game has settled, as
 * their messages need time to pass.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/WatchToEarnCollectDialog.h"
#include "features/dailybonus/WatchToEarnFeatureMOTD.h"
#include "lobby/MainLobbyJXT.h"
#include "platform/base/DataNode.h"
#include "platform/device/RewardedVideo.h"
#include "platform/device/RewardedVideoScreen.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "server/ServerAction.h"
#include "services/ads/SupersonicAdManager.h"
#include "standin/core/Player.h"
#include "store/rewards/WatchToEarn.h"
#include "store/rewards/WatchToEarnAction.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace casino {

namespace {

// The default tables hold three videos at 25,000 coins each. Tests that need another amount,
// inventory or surface point pass their own.
constexpr const char* videos = R"({
    "live_data": {"W2E_USE_IRKA_AS_SOURCE": true},
    "login": {"irka": {"w2e_main": {"enabled": "true"}}},
    "settings": {"rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 25000, "inventory": 3}}}
})";

class WatchToEarnPlayTest : public GameTest {
public:
    void startWithVideos(const char* tables = videos)
    {
        // The tables go in before the game starts, because they also replace part of what the
        // login answers.
        server.overrideTables(DataNode::parse(tables));
        startToLobby();
        closeDialogs();
    }

    // Counts the actions that the server received, not those that the client meant to send. An
    // empty statType counts every action of the type; "started" narrows w2e_stats to videos that
    // began.
    int actionsOfType(const std::string& type, const std::string& statType = {})
    {
        int count = 0;
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == type && (statType.empty() || action["statType"].asString() == statType))
                ++count;
        }
        return count;
    }

    int serverInventory()
    {
        // The player's state is reachable only inside the callback, so the number is carried out
        // through a captured local. It is the server's own count, to be held against
        // WatchToEarn::inventory.
        int inventory = 0;
        server.withPlayer(
            [&](standin::Player& player) { inventory = player.state("watch_to_earn")["inventory"].asInt(); });
        return inventory;
    }

    // The balance as the client has it; server.credits() is the other side of the comparison.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(WatchToEarnPlayTest, AWatchedVideoIsCollectedWithTheGrantedAmountAndOffersAnotherFromTheSameSource)
{
    startWithVideos();
    waitFor("the videos", [] { return WatchToEarn::isEnabled(); }, 10);
    EXPECT_EQ(WatchToEarn::inventory, 3);
    const int64_t before = credits();

    WatchToEarn::watchVideo("daily_bonus", true);
    // The video plays its clip over the game, saying that no real advert plays, and the reward waits for its end.
    seconds(1);
    // One second into the clip two seconds are left, and the balance must not have moved yet.
    ASSERT_TRUE(platform::RewardedVideoScreen::shown());
    EXPECT_TRUE(showsText("Sponsored video"));
    EXPECT_TRUE(showsText("Reward in 2"));
    EXPECT_EQ(credits(), before);
    screenshot("w2e_video.png");
    waitForDialog("w2e_collect", 8);
    EXPECT_FALSE(platform::RewardedVideoScreen::shown());
    EXPECT_EQ(WatchToEarn::lastKnownSrc, "daily_bonus");
    // The dialog shortens the amount, so 25,000 reads 25K.
    EXPECT_EQ(textOf("Sizer/Amount"), "25K");
    EXPECT_TRUE(isShown("Sizer/No")) << "Videos are left, so another is offered.";
    EXPECT_EQ(textOf("Sizer/No/Label"), "Watch for 25K");
    seconds(1);
    screenshot("w2e_collect.png");
    // The coins are in the balance while the dialog is still open, before any button is tapped.
    EXPECT_EQ(credits(), before + 25000);
    // One of the three videos is used, on the client here and on the server once the game has
    // settled.
    EXPECT_EQ(WatchToEarn::inventory, 2);
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(serverInventory(), 2);
    EXPECT_EQ(actionsOfType("w2e_stats", "started"), 1);
    EXPECT_EQ(actionsOfType("w2e_accept_reward_grant"), 1);

    // The next video comes from the source of the last.
    tap("Sizer/No");
    waitForDialog("w2e_collect", 8);
    EXPECT_EQ(actionsOfType("w2e_stats", "started"), 2);
    EXPECT_EQ(WatchToEarn::lastKnownSrc, "daily_bonus");
    tap("Sizer/Ok");
    settle();
    // Two videos at 25,000 each. The first was paid although its dialog was left through the offer
    // of another, not through Ok.
    EXPECT_EQ(credits(), before + 50000);
    EXPECT_EQ(credits(), server.credits());
    // Ten seconds is when an ungranted video is thanked, so a timer left running after a grant
    // would show its dialog by now.
    seconds(10);
    EXPECT_FALSE(Dialog::isShowing()) << "A grant that came in time leaves no thanks to show.";
}

TEST_F(WatchToEarnPlayTest, TwoVideosBeforeAnyGrantAreEachCollectedOnce)
{
    startWithVideos();
    waitFor("the videos", [] { return WatchToEarn::isEnabled(); }, 10);
    const int64_t before = credits();
    // Marking the videos directly skips the clips, and no time runs between the two calls, so no
    // grant can arrive in between.
    WatchToEarn::markVideoWatched();
    WatchToEarn::markVideoWatched();
    // The client counts down at once, without waiting for the server: 3 - 2 = 1.
    EXPECT_EQ(WatchToEarn::inventory, 1);
    settle();
    waitForDialog("w2e_collect", 8);
    closeDialogs();
    settle();
    EXPECT_EQ(credits(), before + 50000);
    EXPECT_EQ(credits(), server.credits());
    // One acceptance for each video; a grant taken twice or lost would change this count as well
    // as the balance.
    EXPECT_EQ(actionsOfType("w2e_accept_reward_grant"), 2);
}

TEST_F(WatchToEarnPlayTest, AVideoWithoutAGrantIsThankedAfterTenSeconds)
{
    startWithVideos(
        R"({"live_data": {"W2E_USE_IRKA_AS_SOURCE": true}, "login": {"irka": {"w2e_main": {"enabled": "true"}}},
        "settings": {"rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 250, "inventory": 1}}}})");
    // The client still counts one video while the server's count goes to zero below, so the two
    // disagree when the video is marked as watched.
    WatchToEarn::inventory = 1;
    // The server's videos run out before this one is granted.
    server.withPlayer([](standin::Player& player) { player.state("watch_to_earn")["inventory"] = 0; });
    WatchToEarn::markVideoWatched();
    // Nothing may show at nine seconds, and the dialog then has three more to come, which brackets
    // the ten-second wait from both sides.
    seconds(9);
    EXPECT_FALSE(Dialog::isShowing());
    waitForDialog("w2e_thanks", 3);
    EXPECT_TRUE(showsText("Your coins are on their way and will arrive shortly."));
    screenshot("w2e_thanks.png");
    closeDialogs();
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(WatchToEarnPlayTest, NoVideoToWatchIsSorryAndHidesTheOffer)
{
    startWithVideos(
        R"({"live_data": {"W2E_USE_IRKA_AS_SOURCE": true}, "login": {"irka": {"w2e_main": {"enabled": "true"}}},
        "settings": {"rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 250, "inventory": 0}}}})");
    // The feature is switched on in the tables, so it is the empty inventory alone that turns it
    // off here.
    EXPECT_FALSE(WatchToEarn::isEnabled());
    const Ref<SceneObject> offer = SceneObject::create();
    const Ref<SceneObject> collect = SceneObject::create();
    // The button starts away from the middle, so that an x of 0 afterwards can only come from the
    // call.
    collect->transform()->setLocalPosition({300, 40, 0});
    EXPECT_FALSE(WatchToEarn::initWatchToEarnUI(offer, collect, nullptr, true));
    EXPECT_FALSE(offer->isActiveSelf());
    EXPECT_EQ(collect->transform()->localPosition().x, 0) << "The collect button takes the middle.";
    // Asking for a video anyway must end in the apology, and the count below shows that no start
    // was reported for it.
    WatchToEarn::watchVideo("lobby", true);
    waitForDialog("w2e_sorry");
    screenshot("w2e_sorry.png");
    closeDialogs();
    EXPECT_EQ(actionsOfType("w2e_stats", "started"), 0);
}

// The lobby's video button comes in as the lobby's bar lands, after the VIP room as on arrival, where it came in
// seconds later and a player who looked at the bar found it missing.
TEST_F(WatchToEarnPlayTest, TheLobbysVideoButtonComesInWithTheBarAfterTheVipRoom)
{
    // These tables also switch on the lobby's surface point, which the default ones leave out.
    startWithVideos(R"({"live_data": {"W2E_USE_IRKA_AS_SOURCE": true},
        "login": {"irka": {"w2e_main": {"enabled": "true", "surface_point_daily_bonus_lobby": "true"}}},
        "settings": {"rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 25000, "inventory": 3}}}})");
    // Being active is not enough: the button must carry its amount and have grown past nine tenths
    // of its size, so one that is still scaling in does not count.
    const auto videoShown = [] {
        return isShown("Daily Bonus/Watch/Button") && textOf("Daily Bonus/Watch/Button") == "25K"
            && find("Daily Bonus/Watch/Button")->transform()->localScale().x > 0.9f;
    };
    waitFor("the video button", videoShown, 10);

    for (int trip = 0; trip < 3; ++trip) {
        SCOPED_TRACE(trip);
        tap(MainLobby::instance()->sceneObject()->find("Foot/Bottom/Bar/VIP"));
        // Both halves matter: the new room must exist and the old one be gone, or the next step
        // could act on a scene that is leaving.
        waitFor("the VIP room", [] { return VIPLobby::instance() && !MainLobby::instance(); });
        seconds(2);
        pressKey(KeyCode::Escape);
        waitFor("the lobby", [] { return MainLobby::instance() && !VIPLobby::instance(); });
        // The bar has landed when its local y is within 1 of its resting place at 0.
        waitFor(
            "the bar to land", [] { return std::abs(MainLobby::jxt()->bottom->transform()->localPosition().y) < 1; });
        // The button gets one second after the bar and is then checked, not waited for, so a late
        // one fails.
        seconds(1);
        EXPECT_TRUE(videoShown()) << "The bar stands without its video button.";
    }
    screenshot("w2e_lobby_button.png");
}

TEST_F(WatchToEarnPlayTest, TheDailyBonusOffersAVideoBesideItsCollectButtonAndPaysBoth)
{
    startWithVideos(R"({"live_data": {"W2E_USE_IRKA_AS_SOURCE": true},
        "login": {"irka": {"w2e_main": {"enabled": "true", "surface_point_daily_bonus_collect": "true"}}},
        "settings": {"rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 25000, "inventory": 3}}}})");
    // Returns only when the dialog has stopped animating, so that its buttons can be checked and
    // tapped straight away.
    const auto openBonus = [this] {
        waitFor("the bonus to be ready", [] { return isShown("Daily Bonus/Ready"); });
        tap("Daily Bonus/Ready/Collect");
        waitFor("the bonus", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
    };
    // The first bonus collects itself, so the offer comes with the second.
    openBonus();
    waitFor("the first bonus to be paid", [] { return !Dialog::isShowing(); });
    // Moves the server's clock on by a day, 24 x 3,600 seconds. The restart then logs in at the
    // new time, when the next bonus is due.
    server.advanceClock(86'400);
    restart();
    closeDialogs();
    waitFor("the videos", [] { return WatchToEarn::isEnabled(); }, 10);
    openBonus();
    ASSERT_TRUE(isShown("Classic/Watch"));
    EXPECT_EQ(textOf("Classic/Watch/Label"), "Watch for 25K");
    const float collectX = find("Classic/Collect")->transform()->localPosition().x;
    EXPECT_LT(collectX, 0) << "The two buttons share the row.";
    // The buttons stand as mirror images about the middle: with Collect at -150, Watch would have
    // to be at 150.
    EXPECT_FLOAT_EQ(find("Classic/Watch")->transform()->localPosition().x, -collectX);
    seconds(6);
    screenshot("w2e_daily_bonus.png");

    tap("Classic/Watch");
    waitForDialog("w2e_collect", 8);
    EXPECT_EQ(WatchToEarn::lastKnownSrc, "daily_bonus");
    tap("Sizer/Ok");
    settle();
    // Two payments meet here, so a bonus that either side counted twice or missed would leave the
    // balances apart.
    EXPECT_EQ(credits(), server.credits()) << "The day's bonus and the video are both paid, once.";
    EXPECT_EQ(serverInventory(), 2);
}

TEST_F(WatchToEarnPlayTest, TheIntroductionIsSeenOnceAcrossSessions)
{
    startWithVideos();
    EXPECT_FALSE(WatchToEarn::motdSeen);
    // Sends the action without opening the introduction. The game settles before the restart, so
    // that the server has the action by the next login.
    WatchToEarnAction::markMotdSeen();
    settle();
    EXPECT_EQ(actionsOfType("w2e_motd_seen"), 1);
    // An action that arrived could still have been turned down, so refusals are checked
    // separately.
    EXPECT_TRUE(server.received("refusal").empty());
    restart();
    EXPECT_TRUE(WatchToEarn::motdSeen) << "The server keeps that it was seen.";
}

} // namespace

// Through their own ways in, so that their art is fetched first.
REGISTER_DIALOG_SAMPLE("watch_to_earn", [](GameTest&) {
    // The introduction is not handed an amount, so it is set beforehand; the collect dialog below
    // takes its amount as an argument.
    WatchToEarn::rewardAmount = 2500;
    WatchToEarnFeatureMOTD::showDialog("");
});

REGISTER_DIALOG_SAMPLE("w2e_collect", [](GameTest&) { WatchToEarnCollectDialog::showDialog(2500); });

} // namespace casino
