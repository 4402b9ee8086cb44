#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesGame.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "lobby/overlay/Overlay.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"
#include "tests/features/quests/RacePicks.h"
#include "tests/features/quests/RaceTables.h"
#include "tests/support/CollectDailyBonus.h"
#include "tests/support/DialogPlayers.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PrintedOnScreen.h"
#include "tests/support/ScreenRows.h"
#include "ui/MobileUIUtil.h"

#include <array>
#include <optional>
#include <utility>

namespace casino {

namespace {

class RaceToRichesPlayTest : public GameTest {
public:
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    void serveRace(const std::string& theme = "vault", const std::string& extraRules = "")
    {
        server.overrideTables(raceTables(theme, extraRules));
    }

    void startRace()
    {
        startToLobby();
        waitFor("the race", [] { return RaceToRiches::isActive() && !RaceToRiches::themeName.empty(); });
    }

    void waitForMap()
    {
        waitFor("the map",
            [] { return Dialog::currentTypeKey().starts_with("race_to_riches_map_") && !Dialog::isAnimating(); });
    }

    /// A losing spin, whose end waits for the map that it brings.
    void spinToTheNextStop()
    {
        waitFor("the machine", isMachineIdle);
        server.force("orchard01", "loss");
        tap("Go/Spin");
    }

    static Held<RaceToRichesMapDialog> map() { return RaceToRichesMapDialog::instance(); }

    /// Serves a race whose first stop pays a daily bonus, with the super streak on, and spins to that stop, until the
    /// bonus's dialog has come in over the map; the lobby's own daily bonus collected first when asked.
    void reachTheRacesSuperStreakDailyBonus(bool collectInTheLobby = false)
    {
        serveRace("vault",
            R"(, "data": {"rewards": [{"milestone": 1, "quest_reward_type": "daily_bonus", )"
            R"("quest_reward_paytable": ""}]})");
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"super_streak": {"enabled": "true"}}}})"));
        startRace();
        if (collectInTheLobby) {
            closeDialogs();
            ASSERT_EQ(DailyBonusGameTimer::current()->dateLastCollected, DailyBonusGameTimer::NEVER_COLLECTED);
            ASSERT_TRUE(collectTheDailyBonus(*this)) << "The lobby's daily bonus came without its super streak.";
        }
        openMachine("orchard01");
        spinToTheNextStop();
        waitForMap();
        waitFor(
            "the daily bonus",
            [] { return Dialog::currentTypeKey().starts_with("collect_bonus") && !Dialog::isAnimating(); }, 30);
    }

    /// Starts the race in orchard01, plays its first two stops, whose coins are collected and the map closed, and
    /// spins to the third, the pick game's.
    void spinToThePickGamesStop(const std::string& extraRules = "")
    {
        serveRace("vault", extraRules);
        startRace();
        openMachine("orchard01");
        for (int stop = 1; stop <= 2; ++stop) {
            spinToTheNextStop();
            waitForMap();
            waitFor("the stop's coins", [] { return map()->closeButton->isEnabled(); }, 30);
            tap("Sizer/Close");
            waitFor("the map to close", [] { return !map(); });
        }
        spinToTheNextStop();
    }

    /// Goes on from there to the pick game, open and ready for a pick.
    void reachThePickGame(const std::string& extraRules = "")
    {
        spinToThePickGamesStop(extraRules);
        waitFor(
            "the pick game",
            [] { return Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating(); }, 30);
    }

    /// Opens picks of the pick game until it shows its summary.
    void playThePickGame()
    {
        while (!isShown("Sizer/Summary")) {
            tapAnOpenRacePick(*this);
            seconds(2.5);
        }
    }
};

TEST_F(RaceToRichesPlayTest, ASpinThatReachesAStopFliesTheTokenThereAndPaysItsCoinsOnce)
{
    serveRace();
    startRace();
    EXPECT_EQ(RaceToRiches::themeKey, "vault");
    EXPECT_EQ(RaceToRiches::themeName, "Vault");
    EXPECT_EQ(Quest::dailyBonusMultiplier, 3);
    openMachine("orchard01");
    const int64_t before = server.credits();
    spinToTheNextStop();
    waitForMap();
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->newMilestone, 1);
    EXPECT_EQ(map()->rewardType, "avg_wager_reward");
    EXPECT_FALSE(map()->closeButton->isEnabled()) << "The milestone is being presented.";
    seconds(3.5);
    screenshot("race_map_flight.png");
    waitFor("the coins to land", [] { return map()->coinFliesFinished == RaceToRichesMapDialog::FLYING_COIN_COUNT; });
    screenshot("race_map_coins.png");
    EXPECT_EQ(SlotsPlayer::instance()->questCollectibles, 1);
    EXPECT_TRUE(map()->closeButton->isEnabled());
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(server.credits() - before, 5000 - 2000) << "The stop pays 5,000 for a loss of 2,000.";
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, AStopIsPresentedAndPaidEvenWhenTheMapsPictureCannotBeFetched)
{
    allowError("Could not load texture");
    allowError("Could not download background texture");
    serveRace();
    server.disturb({.kind = standin::Disturbance::Kind::Fail,
        .path = "RTR/Vault/Map_Background.jpg",
        .times = standin::Disturbance::always,
        .status = 500});
    startRace();
    openMachine("orchard01");
    spinToTheNextStop();
    waitForMap();
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->newMilestone, 1);
    waitFor("the coins to land", [] { return map()->coinFliesFinished == RaceToRichesMapDialog::FLYING_COIN_COUNT; });
    screenshot("race_map_without_its_picture.png");
    EXPECT_EQ(credits(), server.credits());
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });

    // Only a map opened to look at it is left out when its picture cannot be had.
    RaceToRichesMapDialog::showDialog(nullptr, false, "");
    seconds(3);
    EXPECT_FALSE(map());
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, EachKindOfStopPaysInItsOwnWayAndTheMapComesBack)
{
    serveRace();
    startRace();
    openMachine("orchard01");

    // Stop 1: coins on the map.
    spinToTheNextStop();
    waitForMap();
    waitFor("the coins", [] { return map()->closeButton->isEnabled(); });
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
    EXPECT_EQ(credits(), server.credits());

    // Stop 2: a coin payout rolls up first.
    spinToTheNextStop();
    waitForMap();
    EXPECT_EQ(map()->rewardType, "coin_reward");
    seconds(6);
    screenshot("race_map_payout.png");
    waitFor("the payout", [] { return map()->closeButton->isEnabled(); }, 30);
    EXPECT_EQ(credits(), server.credits());
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });

    // Stop 3: the pick game, behind which the map waits.
    spinToTheNextStop();
    waitForMap();
    waitFor("the pick game",
        [] { return Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating(); });
    screenshot("race_pick_game.png");
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    seconds(1);
    screenshot("race_pick_summary.png");
    const Ref<RaceToRichesGame> game = Dialog::current()->sceneObject()->component<RaceToRichesGame>();
    EXPECT_EQ(game->totalAmountLabel->text(), textOf("Sizer/Summary/Amount"))
        << "The meter ends on the total that the summary shows.";
    tap("Sizer/Summary/Collect");
    waitForMap();
    EXPECT_EQ(map()->newMilestone, 0) << "A fresh map comes back after the game.";
    EXPECT_EQ(credits(), server.credits());
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });

    // Stops 4 and 5: coins, then the race's daily bonus, multiplied by three.
    spinToTheNextStop();
    waitForMap();
    waitFor("the coins", [] { return map()->closeButton->isEnabled(); });
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
    spinToTheNextStop();
    waitForMap();
    waitFor(
        "the daily bonus",
        [] { return Dialog::currentTypeKey().starts_with("collect_bonus") && !Dialog::isAnimating(); }, 30);
    ASSERT_TRUE(map());
    EXPECT_TRUE(map()->closeButton->isEnabled())
        << "The map behind the bonus can be left, should no bonus come back to it.";
    const int64_t beforeBonus = credits();
    waitFor("the race's multiplier", [] { return isShown("Race Panel/Multiplier"); }, 30);
    seconds(1);
    screenshot("race_daily_bonus_rolling.png");
    EXPECT_EQ(textOf("Race Panel/Multiplier"), "X3");
    waitFor("the multiplied bonus", [] { return textOf("Race Panel/New") == "66,000"; }, 10);
    screenshot("race_daily_bonus.png");
    waitForMap();
    EXPECT_EQ(credits(), beforeBonus + 66'000);
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, ThePickGamesTotalIsBookedWithTheSpinAndItsCollectTakesItInOnce)
{
    reachThePickGame();
    settle();
    // The server paid the game with the spin; the player has not collected it yet, and a wager now finds no desync.
    const int64_t total = Quest::reward->getLong("credits");
    EXPECT_EQ(server.credits() - credits(), total);
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), total);
    EXPECT_EQ(CreditLedger::expected(), credits());
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    tap("Sizer/Summary/Collect");
    waitForMap();
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(CreditLedger::expected(), credits());
}

TEST_F(RaceToRichesPlayTest, ThePickGameSaysHowItIsPlayedClearOfItsPicks)
{
    reachThePickGame();
    const Ref<SceneObject> hint = find("Sizer/Main/Hint");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(textOf("Sizer/Main/Hint").empty());
    const Bounds words = printedOnScreen(hint);
    for (const Ref<Transform>& box : find("Sizer/Main/Grid")->transform()->children()) {
        const std::optional<Bounds> pick = ThemedSidebarFit::screenRectOf(box->sceneObject());
        ASSERT_TRUE(pick);
        EXPECT_TRUE(areApart(words, *pick)) << box->sceneObject()->name();
    }
    screenshot("race_pick_game_hint.png");
}

TEST_F(RaceToRichesPlayTest, ThePicksLeftCountOneAPickWhenTheLastMajorEndsThemEarly)
{
    // Every pick a major: the third ends the picks with five of the eight unused, and the counter, which counts each
    // pick by one, keeps those five through the reveals rather than jump to 0 on the last pick.
    reachThePickGame(R"(, "pick_game": {"major_chance": 1})");
    EXPECT_EQ(textOf("Sizer/Main/Picks Left/Amount"), "8");
    EXPECT_NE(textOf("Sizer/Main/Hint").find("end"), std::string::npos) << "the hint says the slots end the picks";
    for (int pick = 1; pick <= 3; ++pick) {
        ASSERT_TRUE(tapAnOpenRacePick(*this)) << "pick " << pick;
        seconds(5); // a major flies to its slot before the next pick is taken
        EXPECT_EQ(textOf("Sizer/Main/Picks Left/Amount"), std::to_string(8 - pick)) << "after pick " << pick;
    }
    screenshot("race_pick_game_majors_end_the_picks.png");
    EXPECT_FALSE(tapAnOpenRacePick(*this)) << "the picks go on after every major is lit";
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    tap("Sizer/Summary/Collect");
    waitForMap();
    EXPECT_EQ(credits(), server.credits());
}

// With every slot lit the board names the vault's bonus and rolls the total up to it over three seconds, so that the
// board's last total is the summary's: the bonus is never first seen as a jump between the board and the summary.
TEST_F(RaceToRichesPlayTest, TheVaultsBonusIsNamedOnTheBoardAndRolledIntoItsTotalBeforeTheSummary)
{
    reachThePickGame(R"(, "pick_game": {"major_chance": 1})");
    for (int pick = 1; pick <= 3; ++pick) {
        ASSERT_TRUE(tapAnOpenRacePick(*this)) << "pick " << pick;
        seconds(5);
    }
    const Ref<RaceToRichesGame> game = Dialog::current()->sceneObject()->component<RaceToRichesGame>();
    ASSERT_TRUE(game);
    ASSERT_GT(game->endAward, 0);
    waitFor("the vault's bonus", [&] { return !game->finalAmountLabel->text().empty(); }, 30);
    const int64_t before = game->winAmount;
    EXPECT_EQ(game->finalAmountLabel->text(), CreditsEconomy::convertCredits(game->endAward));

    List<std::string> totals;
    for (int shot = 0; shot < 8 && !isShown("Sizer/Summary"); ++shot) {
        seconds(0.5);
        totals.push_back(textOf("Sizer/Main/Total/Amount"));
        screenshot(formatText("race_pick_end_award_{0}.png", shot));
        if (shot == 1) {
            EXPECT_TRUE(isShown("Sizer/Main/Final/Amount")) << "the bonus shows while the total rolls up";
            EXPECT_EQ(textOf("Sizer/Main/Final/Caption"), "Vault bonus");
        }
    }
    ASSERT_GE(totals.count(), 6) << "The roll-up and the pause after it come before the summary.";
    EXPECT_NE(totals[0], CreditsEconomy::convertCredits(before + game->endAward)) << "The total rolls up.";
    EXPECT_EQ(totals[6], CreditsEconomy::convertCredits(before + game->endAward)) << "It ends on the bonus added.";
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 30);
    EXPECT_EQ(textOf("Sizer/Summary/Amount"), totals[6]);
}

TEST_F(RaceToRichesPlayTest, EachMapPaysItsOwnStopThoughTheNextStopCameFirstOrItsMapOpenedOverIt)
{
    serveRace();
    startRace();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    // Under autospins the next spin's stop may be heard before the first one's map opens, and its map may open over
    // the first before that one has paid.
    const auto reach = [](int stop, int64_t credits) {
        Server::dispatchEvents(
            {JSON::parse(R"({"type": "quest_milestone", "inventory": )" + std::to_string(stop) + "}"),
                JSON::parse(R"({"type": "quest_milestone_reward", "credits": )" + std::to_string(credits) + "}")});
        return Quest::milestone;
    };
    const Shared<JSON> first = reach(1, 5000);
    const Shared<JSON> second = reach(2, 20000);
    const int64_t before = credits();
    RaceToRichesMapDialog::showDialog(first, false, "");
    waitForMap();
    EXPECT_EQ(map()->newMilestone, 1);
    EXPECT_EQ(RaceToRichesMapDialog::milestoneCredits, 5000);
    RaceToRichesMapDialog::showDialog(second, false, "");
    // The player leaves each map once it has paid.
    for (int step = 0; step < 240 && credits() - before < 25000; ++step) {
        if (map() && map()->closeButton->isEnabled() && !Dialog::isAnimating()
            && canTap(map()->closeButton->sceneObject()))
            tap(map()->closeButton->sceneObject());
        seconds(0.5);
    }
    seconds(5);
    EXPECT_EQ(credits() - before, 25000);
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
}

// Under autospins the next spin's race events may come while the pick game's map is still flying the token there: the
// game that opens after it plays its own stop's picks and total, where it found the next stop's reward, no picks,
// closed at once and left its map hidden for good.
TEST_F(RaceToRichesPlayTest, ThePickGamePlaysItsOwnStopThoughTheNextStopsEventsCameWhileItsMapFlew)
{
    spinToThePickGamesStop();
    waitForMap();
    ASSERT_EQ(map()->newMilestone, 3);
    const int64_t total = Quest::reward->getLong("credits");
    ASSERT_GT(total, 0);
    Server::dispatchEvents({JSON::parse(R"({"type": "quest_milestone", "inventory": 4})"),
        JSON::parse(R"({"type": "quest_milestone_reward", "credits": 20000})")});
    ASSERT_TRUE(!Quest::rewardOutcome) << "the next stop's events carry no picks";
    waitFor(
        "the pick game",
        [] { return Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating(); }, 30);
    seconds(1);
    ASSERT_EQ(Dialog::currentTypeKey(), "race_to_riches_game_vault") << "the game closed itself";
    const int64_t before = credits();
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    tap("Sizer/Summary/Collect");
    waitForMap();
    EXPECT_EQ(credits() - before, total);
    EXPECT_EQ(map()->newMilestone, 0) << "A fresh map comes back after the game.";
}

// Under autospins the next stop's map may open over the pick game's and close first. The pick game's end still closes
// the map that it hid, where that one stayed on, out of sight with its close off, and the player could not leave it.
TEST_F(RaceToRichesPlayTest, ThePickGamesEndClosesItsMapThoughTheNextStopsMapOpenedOverItAndClosedFirst)
{
    spinToThePickGamesStop();
    waitForMap();
    ASSERT_EQ(map()->newMilestone, 3);
    Server::dispatchEvents({JSON::parse(R"({"type": "quest_milestone", "inventory": 4})"),
        JSON::parse(R"({"type": "quest_milestone_reward", "credits": 20000})")});
    RaceToRichesMapDialog::showDialog(Quest::milestone, false, "");
    waitFor("the next stop's map", [] { return map() && map()->newMilestone == 4 && !Dialog::isAnimating(); });
    waitFor("its coins", [] { return map()->closeButton->isEnabled(); }, 30);
    tap(map()->closeButton->sceneObject());
    waitFor(
        "the pick game",
        [] { return Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating(); }, 30);
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    tap("Sizer/Summary/Collect");
    waitFor("a fresh map", [] { return map() && map()->newMilestone == 0 && !Dialog::isAnimating(); }, 30);
    tap(map()->closeButton->sceneObject());
    waitFor("every map to go", [] { return !Dialog::isShowing(); }, 30);
}

TEST_F(RaceToRichesPlayTest, OnASlowDeviceTheMapStillComesBackAfterThePickGame)
{
    // A slow device closes dialogs without their slide, so the pick game is gone the frame after its collect.
    const int memory = std::exchange(Device::facts().memoryMegabytes, 1024);
    ASSERT_TRUE(MobileUIUtil::isSlowDevice());
    reachThePickGame();
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    tap("Sizer/Summary/Collect");
    waitForMap();
    EXPECT_EQ(map()->newMilestone, 0) << "A fresh map comes back after the game.";
    EXPECT_EQ(credits(), server.credits());
    Device::facts().memoryMegabytes = memory;
}

TEST_F(RaceToRichesPlayTest, EscapeCollectsThePickGamesSummaryOnceAndTheMapComesBack)
{
    reachThePickGame();
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_EQ(Dialog::currentTypeKey(), "race_to_riches_game_vault") << "Escape left the picks";
    playThePickGame();
    waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 60);
    seconds(1);
    const int64_t before = credits();
    pressKey(KeyCode::Escape);
    frames(2);
    pressKey(KeyCode::Escape);
    waitForMap();
    EXPECT_GT(credits(), before);
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, TheSuperStreaksDailyBonusMarksNoDayAsCollected)
{
    // Its day row keeps the look of its template, so no box may carry a mark that the day has been collected.
    reachTheRacesSuperStreakDailyBonus();
    ASSERT_TRUE(isShown("Sizer/Super Streak/Days"));
    int days = 0;
    for (const Ref<Transform>& day : find("Sizer/Super Streak/Days")->transform()->children()) {
        if (!day->sceneObject()->name().starts_with("Day"))
            continue;
        ++days;
        EXPECT_FALSE(day->sceneObject()->find("Mark")->isActive()) << day->sceneObject()->name();
    }
    EXPECT_EQ(days, 7);
    screenshot("race_super_streak_daily_bonus.png");
}

// A player who had never collected at login has collected once the lobby's super streak is paid: the race's bonus
// that follows in the same visit is a second, with its button, and not a first that says it goes straight to the
// balance and closes by itself.
TEST_F(RaceToRichesPlayTest, TheRacesDailyBonusAfterTheLobbysIsNoFirstCollection)
{
    reachTheRacesSuperStreakDailyBonus(true);
    screenshot("race_daily_bonus_after_the_lobbys.png");
    EXPECT_FALSE(isShown("Sizer/Super Streak/First")) << textOf("Sizer/Super Streak/First");
    EXPECT_TRUE(isShown("Sizer/Super Streak/Collect"));
    EXPECT_NE(DailyBonusGameTimer::current()->dateLastCollected, DailyBonusGameTimer::NEVER_COLLECTED);
}

// The race's bonus over the super streak's layout explains its total: the panel names the race and multiplies the
// four boxes' sum, which stay in sight beside it with the day row and the button, and no streak badge of "1X" stands
// beside a total it did not make.
TEST_F(RaceToRichesPlayTest, TheRacesDailyBonusStandsClearOfTheBoxesItMultiplies)
{
    reachTheRacesSuperStreakDailyBonus();
    const int64_t before = credits();
    waitFor("the race's multiplier", [] { return isShown("Race Panel/Multiplier"); }, 30);
    EXPECT_EQ(textOf("Race Panel/Race"), Localize::textUpper("race_to_riches_vault"));
    EXPECT_EQ(textOf("Race Panel/Multiplier"), "X3");
    EXPECT_FALSE(isShown("Sizer/Super Streak/Dial")) << textOf("Sizer/Super Streak/Dial/Text");

    const auto figure = [](const std::string& path) {
        std::string digits;
        for (const char at : textOf(path))
            if (at >= '0' && at <= '9')
                digits += at;
        return digits.empty() ? int64_t{0} : std::stoll(digits);
    };
    const std::string shares = "Sizer/Super Streak/Shares/";
    int64_t sum = 0;
    for (const char* box : {"Level", "Vip", "Friends", "Streak"})
        sum += figure(shares + box + "/Score");
    EXPECT_EQ(figure("Race Panel/Original"), sum);
    waitFor("the multiplied total", [&] { return figure("Sizer/Super Streak/Total") == sum * 3; }, 10);
    EXPECT_EQ(figure("Race Panel/New"), sum * 3);

    const auto rect = [](const std::string& path) {
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(find(path));
        EXPECT_TRUE(shown) << path;
        return shown.value_or(Bounds{});
    };
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(2);
        const Bounds panel = rect("Race Panel/Back");
        // Each of the panel's texts reads beside the total it explains: capitals 12 pixels high at least, where they
        // were 6 to 8.
        for (const char* label : {"Race", "Bonus", "Original", "Multiplier", "New"}) {
            const Ref<RichText> text = find(std::string("Race Panel/") + label)->component<RichText>();
            const float pixelsPerUnit =
                screenAreaOf(text->sceneObject()).value_or(Bounds{}).size.y / text->bounds().size.y;
            EXPECT_GE(text->font()->capHeight() * text->fontSize() * pixelsPerUnit, 12)
                << label << " at " << size.width << ": " << text->plainText();
        }
        // The panel stands apart from the boxes above it, not pressed against them.
        for (const char* box : {"Level", "Vip", "Friends", "Streak"}) {
            const std::string card = shares + box + (isShown(shares + box + "/Normal") ? "/Normal" : "/Red");
            EXPECT_FALSE(overlap(rect(card), panel)) << card << " lies under the race's panel at " << size.width;
            EXPECT_GE(rect(card).min().y - panel.max().y, 10) << card << " at " << size.width;
        }
        // A total of seven digits or more keeps its line at its size, each figure clear of the next.
        const std::array<std::pair<const char*, const char*>, 3> line{
            {{"Original", "3,333,333"}, {"Multiplier", "X3"}, {"New", "9,999,999"}}};
        std::optional<Bounds> before;
        for (const auto& [label, figure] : line) {
            const Ref<RichText> text = find(std::string("Race Panel/") + label)->component<RichText>();
            const std::string shown = text->text();
            text->setText(figure);
            text->forceUpdate();
            EXPECT_EQ(text->fontSize(), text->largestFontSize()) << label << " " << figure << " at " << size.width;
            const std::optional<Bounds> printed = screenAreaOf(text->sceneObject());
            ASSERT_TRUE(printed) << label;
            EXPECT_TRUE(!before || before->max().x < printed->min().x) << label << " runs into the figure before it";
            EXPECT_LE(printed->max().x, panel.max().x) << label << " leaves the panel";
            before = printed;
            text->setText(shown);
            text->forceUpdate();
        }
        for (const char* clear : {"Sizer/Super Streak/Well", "Sizer/Super Streak/Total"})
            EXPECT_FALSE(overlap(rect(clear), panel)) << clear << " lies under the race's panel at " << size.width;
        // What stands under the total in its place: the note of a first collection here, and on a later day the
        // button that collects, beside the one that pays the bonus for a video where that is offered.
        const Ref<SceneObject> first = find("Sizer/Super Streak/First");
        ASSERT_TRUE(first && first->isActive());
        EXPECT_FALSE(overlap(rect("Sizer/Super Streak/First"), panel)) << "The note lies under the race's panel.";
        const Ref<SceneObject> collect = first->transform()->parent()->sceneObject()->find("Collect");
        const Ref<SceneObject> watch = first->transform()->parent()->sceneObject()->find("Watch");
        ASSERT_TRUE(collect && watch);
        const Vec3 alone = collect->transform()->localPosition();
        first->setActive(false);
        collect->setActive(true);
        watch->setActive(true);
        // Side by side about the middle, as the offer of a video sets them.
        collect->transform()->setLocalPosition({-watch->transform()->localPosition().x, alone.y, alone.z});
        frames(1);
        for (const char* face : {"Sizer/Super Streak/Collect/Face", "Sizer/Super Streak/Watch/Face"}) {
            EXPECT_FALSE(overlap(rect(face), panel)) << face << " lies under the race's panel at " << size.width;
            if (rect(face).max().x > panel.min().x && rect(face).min().x < panel.max().x)
                EXPECT_GE(panel.min().y - rect(face).max().y, 10) << face << " at " << size.width;
        }
        screenshot("race_daily_bonus_buttons_" + std::to_string(size.width) + ".png");
        collect->transform()->setLocalPosition(alone);
        collect->setActive(false);
        watch->setActive(false);
        first->setActive(true);
        // Each day's amount stays readable too: the row tells what the days to come pay.
        for (int day = 0; day < 7; ++day) {
            const std::string box = "Sizer/Super Streak/Days/Day" + std::to_string(day);
            EXPECT_FALSE(overlap(rect(box), panel)) << box << " lies under the race's panel at " << size.width;
        }
        screenshot("race_daily_bonus_super_streak_" + std::to_string(size.width) + ".png");
    }
    Screen::setSize({1280, 720});
    waitForMap();
    EXPECT_EQ(credits() - before, sum * 3);
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, AMysteryGiftStopHidesTheMapPlaysTheGiftAndTheMapComesBackWithItsWin)
{
    serveRace("vault",
        R"(, "data": {"rewards": [{"milestone": 1, "quest_reward_type": "mystery_gift", "quest_reward_paytable": ""}]})");
    startRace();
    openMachine("orchard01");
    LogRecorder log;
    const int64_t before = server.credits();
    spinToTheNextStop();
    waitForMap();
    EXPECT_EQ(map()->rewardType, "mystery_gift");
    waitFor(
        "the gift",
        [] { return Dialog::currentTypeKey() == MysteryGiftBaseDialog::DIALOG_TYPE && !Dialog::isAnimating(); }, 30);
    ASSERT_TRUE(map()) << "The map waits behind the gift.";
    EXPECT_FALSE(map()->sizer->sceneObject()->isActive()) << "The map is hidden while the gift plays.";
    EXPECT_EQ(credits(), server.credits()) << "Nothing is paid before the gift is opened.";
    seconds(1);
    screenshot("race_mystery_gift.png");

    const DialogPlayer play = dialogPlayers().valueOr(MysteryGiftBaseDialog::DIALOG_TYPE);
    ASSERT_TRUE(play);
    for (int step = 0; step < 400 && Dialog::currentTypeKey() == MysteryGiftBaseDialog::DIALOG_TYPE; ++step)
        play(*this);
    waitForMap();
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->newMilestone, 0) << "A fresh map comes back after the gift.";
    EXPECT_GT(RaceToRichesMapDialog::milestoneCredits, 0) << "It shows what the gift paid.";
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(server.credits() - before, RaceToRichesMapDialog::milestoneCredits - 2000)
        << "The gift pays what the map shows, for a loss of 2,000.";
    screenshot("race_map_after_gift.png");
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(log.take(), "");
}

TEST_F(RaceToRichesPlayTest, TheMVLSpinPanelCountsTheTokensAndItsCounterOpensTheMap)
{
    serveRace();
    startRace();
    const Ref<Transform> parent = Overlay::instance()->transform()->parent();
    Overlay::resetStaticClassData();
    seconds(0.1);
    instantiate(Templates::load("Templates/Overlay/Overlay Panel MVL"), parent);
    openMachine("orchard01");
    waitFor("the counter", [] { return isShown("Ingame Counter Vault/Button/Count"); });
    EXPECT_EQ(textOf("Ingame Counter Vault/Button/Count"), "0");
    screenshot("race_counter_mvl.png");

    spinToTheNextStop();
    waitForMap();
    EXPECT_EQ(textOf("Ingame Counter Vault/Button/Count"), "0");
    waitFor("the token to land", [] { return SlotsPlayer::instance()->questCollectibles == 1; });
    EXPECT_EQ(textOf("Ingame Counter Vault/Button/Count"), "1") << "The count moves before the coins are paid.";
    waitFor("the coins", [] { return map()->closeButton->isEnabled(); });
    tap("Sizer/Close");
    waitFor("the map to close", [] { return !map(); });
    waitFor("the machine", isMachineIdle);

    tap("Ingame Counter Vault/Button");
    waitForMap();
    EXPECT_EQ(map()->newMilestone, 0);
    EXPECT_TRUE(map()->closeButton->isEnabled());
}

TEST_F(RaceToRichesPlayTest, UnderAutospinTheMapClosesItselfOncePaidAndPlayGoesOn)
{
    serveRace();
    startRace();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    startTenAutospins();
    waitForMap();
    waitFor("the map to close itself", [] { return !map(); }, 60);
    EXPECT_GE(SlotsPlayer::instance()->questCollectibles, 1) << "It closes once the token has landed and paid.";
    // The pick game waits for the player's picks, and the rest goes on by itself.
    for (int step = 0; step < 2000 && !(isMachineIdle() && !Dialog::isShowing() && step > 0); ++step) {
        if (Dialog::currentTypeKey() == "race_to_riches_game_vault" && !Dialog::isAnimating()
            && isShown("Sizer/Main")) {
            playThePickGame();
            waitFor("the summary", [] { return isShown("Sizer/Summary/Collect"); }, 20);
            tap("Sizer/Summary/Collect");
        }
        if (Dialog::currentTypeKey() == MysteryGiftBaseDialog::DIALOG_TYPE)
            dialogPlayers().valueOr(MysteryGiftBaseDialog::DIALOG_TYPE)(*this);
        seconds(0.5);
    }
    EXPECT_GE(SlotsPlayer::instance()->questCollectibles, 10) << "Every spin of the ten reached a stop.";
    EXPECT_EQ(credits(), server.credits());
}

TEST_F(RaceToRichesPlayTest, TheNextStopsWordsStandClearOfItsIconAndOfTheCaption)
{
    serveRace();
    startRace();
    openMachine("orchard01");
    spinToTheNextStop();
    waitForMap();
    waitFor("the coins to land", [] { return map()->coinFliesFinished == RaceToRichesMapDialog::FLYING_COIN_COUNT; });
    const Ref<SceneObject> next = find("Sizer/Main/Next");
    ASSERT_TRUE(next);
    const Ref<SceneObject> caption = next->find("Caption");
    for (const Ref<Transform>& row : next->transform()->children()) {
        if (row->sceneObject() == caption)
            continue;
        SCOPED_TRACE(row->sceneObject()->name());
        for (const Ref<Transform>& other : next->transform()->children())
            other->sceneObject()->setActive(other == row || other->sceneObject() == caption);
        seconds(0.1);
        const std::optional<Bounds> icon = ThemedSidebarFit::screenRectOf(row->sceneObject()->find("Icon"));
        ASSERT_TRUE(icon);
        EXPECT_LE(printedOnScreen(caption).max().x, icon->min().x);
        EXPECT_GE(printedOnScreen(row->sceneObject()->find("Text")).min().x, icon->max().x);
    }
}

TEST_F(RaceToRichesPlayTest, TheStopsCoinsStandClearOfThePlayersPictureAndItsTag)
{
    serveRace();
    startRace();
    openMachine("orchard01");
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    // The first stop pays its coins at once, the second after its payout's roll-up.
    for (int stop = 1; stop <= 2; ++stop) {
        SCOPED_TRACE(stop);
        spinToTheNextStop();
        waitForMap();
        waitFor(
            "the coins to land", [] { return map()->coinFliesFinished == RaceToRichesMapDialog::FLYING_COIN_COUNT; },
            30);
        seconds(3); // the picture's walk to the stop
        const Bounds amount = printedOnScreen(map()->milestoneRewardLabel->sceneObject());
        EXPECT_EQ(map()->milestoneRewardLabel->text(), stop == 1 ? "5,000" : "20,000");
        const Ref<SceneObject> player = map()->playerIcon->sceneObject();
        const std::optional<Bounds> picture = ThemedSidebarFit::screenRectOf(player->find("Border"));
        const std::optional<Bounds> tag = ThemedSidebarFit::screenRectOf(player->find("You/Plate"));
        ASSERT_TRUE(picture && tag);
        EXPECT_FALSE(overlap(amount, *picture)) << "the picture covers the stop's coins";
        EXPECT_FALSE(overlap(amount, *tag)) << "the tag covers the stop's coins";
        if (stop == 1)
            screenshot("race_map_coins_clear.png");
        tap("Sizer/Close");
        waitFor("the map to close", [] { return !map(); });
    }
}

TEST_F(RaceToRichesPlayTest, TheSuperStreaksBonusIsMultipliedByTheRaceToo)
{
    serveRace();
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"super_streak": {"enabled": "true"}}}})"));
    startRace();
    closeDialogs();
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    waitFor("the super streak", [] { return Dialog::currentTypeKey() == "super_streak_bonus"; });
    const Ref<SuperStreakBonusDialog> dialog = Dialog::current().as<SuperStreakBonusDialog>();
    waitFor("the breakdown", [dialog] { return dialog->isReadyToClose; }, 120);
    EXPECT_EQ(textOf("Race Panel/Multiplier"), "X3");
    screenshot("race_super_streak.png");
    tap("Sizer/Bottom/Continue");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(credits(), server.credits());
}

/// One step of a player who plays the race's pick game to its summary and collects it.
bool playRacePickStep(GameTest& game)
{
    if (!Dialog::currentTypeKey().starts_with("race_to_riches_game_"))
        return false;
    if (Dialog::isAnimating()) {
        game.seconds(0.25);
        return true;
    }
    if (GameTest::isShown("Sizer/Summary/Collect")) {
        game.seconds(1);
        game.tap("Sizer/Summary/Collect");
    } else if (GameTest::isShown("Sizer/Main/Grid")) {
        tapAnOpenRacePick(game);
    }
    game.seconds(1);
    return true;
}

} // namespace

REGISTER_DIALOG_PLAYER("race_to_riches_game_vault", playRacePickStep);
REGISTER_DIALOG_PLAYER("race_to_riches_game_carnival", playRacePickStep);

} // namespace casino
