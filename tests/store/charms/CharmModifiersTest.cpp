/*
 * Runs one charm of each modifier class and checks what it does to the player's limits,
 * multipliers and timers, both when it starts and when it ends. The fixture's constructor starts
 * the game clock and fills Charm and VIPLevel from JSON. A case then finds its charm by key,
 * activates it and usually lets it expire through runOut. Much of the state involved is static and
 * shared between tests, so the destructor puts it back.
 */
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DateTime.h"
#include "server/ServerAction.h"
#include "store/charms/Charm.h"
#include "store/charms/ModifyDailyGiftAdditiveCharm.h"
#include "store/charms/UnlockAllGamesCharm.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/vip/VIPLevel.h"
#include "tests/support/SceneTest.h"

using namespace casino;

namespace {

// The Unix second at which the session starts. Cases build their own time ranges around it, so a
// range from start - 10 is already running.
constexpr int start = 1'800'000'000;

/// One charm of each class, each with the numbers of the cases below.
class CharmModifiersTest : public SceneTest {
protected:
    CharmModifiersTest()
    {
        // Sets the game's time to a known value, which lets the cases compare remaining seconds
        // exactly.
        GameTimer::startSession(start);
        Charm::populateAll(JSON::parse(R"({"charms": [
            {"key_name": "xp", "base_type_class": "ModifyXPCharm", "base_type": "modify_xp",
                "parameters": {"duration": 3600, "modify_by": 2}},
            {"key_name": "limits", "base_type_class": "ModifyDailyGiftLimitsCharm",
                "base_type": "modify_daily_gift_limits", "parameters": {"duration": 600, "modify_by": 3}},
            {"key_name": "additive", "base_type_class": "ModifyDailyGiftAdditiveCharm",
                "base_type": "modify_daily_gift_additive", "parameters": {"duration": 600, "modify_by": 5}},
            {"key_name": "coins", "base_type_class": "ModifyClaimFreeCoinsTimerCharm",
                "base_type": "modify_claim_free_coins_timer", "parameters": {"duration": 600, "modify_by": 30}},
            {"key_name": "unlock", "base_type_class": "UnlockAllGamesCharm", "base_type": "unlock_all_games",
                "parameters": {"duration": 3600}},
            {"key_name": "gifts", "base_type_class": "ModifyMysteryGiftChanceCharm",
                "base_type": "modify_mystery_gift_chance", "parameters": {"duration": 600}},
            {"key_name": "vip", "base_type_class": "ModifyVIPPointsCharm", "base_type": "modify_vip_points",
                "parameters": {"duration": 600, "modify_by": 4}}]})")
                ->getJsonArray("charms"));
        // Only level 0 is defined, with the limits 10 and 20. A player put on another level finds
        // no level data, which one case below relies on.
        VIPLevel::populateAll({JSON::parse(R"({"level_number": 0, "free_spin_bonus_limit": 10,
            "credit_gift_bonus_limit": 20})")});
    }
    ~CharmModifiersTest() override
    {
        Charm::resetStaticClassData();
        VIPLevel::resetStaticClassData();
        LobbyGame::pinnedMysteryGiftGames = {};
        MysteryGift::increasedMysteryGiftChanceRange = nullptr;
        Glb::UNLOCK_ALL_GAMES = false;
        Glb::UNLOCK_ALL_GAMES_START_TIME = Glb::UNLOCK_ALL_GAMES_END_TIME = 0;
        // A refresh leaves communication off until takeRefresh turns it on again. A case that
        // stops early would otherwise pass the disabled state on to the next test.
        ServerAction::enableCommunication = true;
    }

    /// A forced refresh stops the talk with the server until the game has reloaded.
    static bool takeRefresh() { return !std::exchange(ServerAction::enableCommunication, true); }

    // Gives the end time in the text form that reactivate takes, as UTC with a trailing Z.
    static std::string dateText(int unixSeconds)
    {
        return platform::DateTime::fromUnixSeconds(unixSeconds).toString("yyyy-MM-ddTHH:mm:ss") + "Z";
    }

    static Shared<SlotsPlayer> player() { return SlotsPlayer::instance(); }

    // Moves the clock by exactly what is left on the charm's timer, then calls Charm::update,
    // which is where the end is noticed. The charm must have a timer. A failed ASSERT returns from
    // this helper only, so the calling case goes on.
    void runOut(const Shared<Charm>& charm)
    {
        clock.advance(charm->timer->timeRemaining());
        Charm::update();
        ASSERT_FALSE(Charm::activeCharm());
    }
};

} // namespace

TEST_F(CharmModifiersTest, TheExperienceCharmRunsThePlayersMultiplierWithoutItsNotice)
{
    const Shared<Charm> xp = Charm::find("xp");
    // A multiplier of 3 that is already running blocks the charm. At 1, which multiplies nothing,
    // it may start.
    player()->xpMultiplier = 3;
    EXPECT_FALSE(xp->canActivate());
    player()->xpMultiplier = 1;
    ASSERT_TRUE(xp->canActivate());

    xp->activate();
    EXPECT_EQ(player()->xpMultiplier, 2);
    EXPECT_EQ(player()->xpMultiplierTimer->timeRemaining(), 3600);
    EXPECT_FALSE(player()->shouldShowXPMultiplierDialog);

    // A charm restored at login runs out with the server's end, and so does the multiplier.
    xp->overrideDuration(1200);
    // The multiplier has a timer of its own, so overriding the charm's duration has to move both
    // from 3600 to 1200 seconds. Otherwise the multiplier would outlive the charm.
    EXPECT_EQ(player()->xpMultiplierTimer->timeRemaining(), 1200);
    runOut(xp);
    EXPECT_EQ(player()->xpMultiplier, 1);
    EXPECT_FALSE(player()->xpMultiplierTimer);
}

TEST_F(CharmModifiersTest, TheGiftLimitsCharmAddsItsVipLevelsLimitsAndNeverTakesBelowZero)
{
    // At level 0 the limits are 10 and 20 and modify_by is 3, so activation adds two more shares
    // of each: 10 + 2 * 10 = 30 and 20 + 2 * 20 = 60.
    player()->vipNewLevel = 0;
    player()->giftBonusAcceptLimit = 10;
    player()->creditsAcceptLimit = 20;
    const Shared<Charm> limits = Charm::find("limits");
    limits->activate();
    EXPECT_EQ(player()->giftBonusAcceptLimit, 30);
    EXPECT_EQ(player()->creditsAcceptLimit, 60);

    // Accepted gifts have used up most of the raised limits by the time it ends.
    player()->giftBonusAcceptLimit = 5;
    // The end takes back the 20 and 40 that were added. 5 - 20 would be negative and becomes 0,
    // while 45 - 40 leaves 5.
    player()->creditsAcceptLimit = 45;
    runOut(limits);
    EXPECT_EQ(player()->giftBonusAcceptLimit, 0);
    EXPECT_EQ(player()->creditsAcceptLimit, 5);
}

TEST_F(CharmModifiersTest, ConfirmedCharmsRunEvenWhenTheirFeatureIsMissing)
{
    // The server has spent the charm, so it must count down here too; only its effect is skipped.
    player()->vipNewLevel = 7;
    // There is no level 7 in the fixture, so there are no limits to multiply. The 4 must survive
    // the end as well, because nothing was added that could be taken back.
    player()->creditsAcceptLimit = 4;
    const Shared<Charm> limits = Charm::find("limits");
    limits->activate();
    EXPECT_EQ(Charm::activeCharm(), limits);
    EXPECT_EQ(player()->creditsAcceptLimit, 4);
    runOut(limits);
    EXPECT_EQ(player()->creditsAcceptLimit, 4);

    // Without a daily bonus timer there is no wait to shorten, yet the charm still becomes the
    // active one and counts its 600 seconds.
    player()->dailyBonusTimer = nullptr;
    const Shared<Charm> coins = Charm::find("coins");
    coins->activate();
    EXPECT_EQ(Charm::activeCharm(), coins);
    EXPECT_EQ(coins->timer->timeRemaining(), 600);
}

TEST_F(CharmModifiersTest, TheAdditiveCharmAnnouncesItsGiftsOncePerActivation)
{
    // This charm adds modify_by itself instead of multiplying a level's limit: 12 + 5 = 17.
    player()->creditsAcceptLimit = 12;
    const auto additive = Charm::find("additive").as<ModifyDailyGiftAdditiveCharm>();
    // Set beforehand so that the check below proves activate clears it.
    additive->didShowInboxCreditsNotification = true;
    additive->activate();
    EXPECT_EQ(player()->creditsAcceptLimit, 17);
    EXPECT_FALSE(additive->didShowInboxCreditsNotification);

    // The end subtracts the same 5, and 3 - 5 stops at 0.
    player()->creditsAcceptLimit = 3;
    runOut(additive);
    EXPECT_EQ(player()->creditsAcceptLimit, 0);

    // The given end decides the time left, about 900 seconds instead of the defined 600. The 5 is
    // added again, from 0 to 5, but the flag is set this time, so a resumed charm counts as
    // already announced.
    additive->reactivate(dateText(GameTimer::currentTime() + 900));
    EXPECT_TRUE(additive->didShowInboxCreditsNotification);
    EXPECT_EQ(player()->creditsAcceptLimit, 5);
    EXPECT_NEAR(additive->timer->timeRemaining(), 900, 1);
}

TEST_F(CharmModifiersTest, TheFreeCoinsCharmOnlyEverShortensTheWait)
{
    struct Case {
        int secondsLeft;
        int expected;
    };
    // modify_by is in minutes here, so the wait is capped at 30 * 60 = 1800 seconds. 7200 is cut
    // to that, and 600 is already shorter and stays.
    for (const Case& c : {Case{7200, 1800}, Case{600, 600}}) {
        player()->dailyBonusTimer =
            makeShared<DailyBonusGameTimer>(JSON::parse("{\"seconds_left\": " + std::to_string(c.secondsLeft) + "}"));
        const Shared<Charm> coins = Charm::find("coins");
        coins->activate();
        EXPECT_EQ(player()->dailyBonusTimer->timeRemaining(), c.expected) << c.secondsLeft;
        // Ended directly and not through runOut, because moving the clock would also run down the
        // daily bonus timer that is compared next.
        coins->deactivate();
        EXPECT_EQ(player()->dailyBonusTimer->timeRemaining(), c.expected) << "its end gives nothing back";
    }
}

TEST_F(CharmModifiersTest, TheUnlockAllCharmKeepsALongerLivePeriodAndRefreshesOnlyWhenTheLockChanges)
{
    const auto unlock = Charm::find("unlock").as<UnlockAllGamesCharm>();
    Glb::UNLOCK_ALL_GAMES = true;
    Glb::UNLOCK_ALL_GAMES_START_TIME = start - 60;
    // The live period began a minute ago and has 10800 seconds left, three times the charm's own
    // 3600.
    Glb::UNLOCK_ALL_GAMES_END_TIME = start + 3 * 3600;
    player()->unlockAllGamesTimer =
        makeShared<GameTimerRange>(Glb::UNLOCK_ALL_GAMES_START_TIME, Glb::UNLOCK_ALL_GAMES_END_TIME);
    EXPECT_FALSE(unlock->canActivate());

    // The server confirmed it anyway (activated elsewhere): every game stays open for the longer of the two.
    unlock->activate();
    // takeRefresh also switches communication back on, so each call reports only a refresh made
    // since the one before.
    EXPECT_TRUE(takeRefresh());
    EXPECT_EQ(player()->unlockAllGamesTimer->timeRemaining(), 3 * 3600);
    EXPECT_EQ(unlock->timer->timeRemaining(), 3600);
    unlock->overrideDuration(1800);
    EXPECT_EQ(unlock->timer->timeRemaining(), 3 * 3600) << "no shorter than the live period";
    unlock->overrideDuration(3600);
    // The clock goes to ten seconds before the live period ends. With qrtnUnlockAllGamesTimer
    // cleared the charm can be given just 5 seconds, so it runs out while the live period still
    // has time left.
    clock.advance(3 * 3600 - 10);
    unlock->qrtnUnlockAllGamesTimer = nullptr;
    unlock->overrideDuration(5);
    runOut(unlock);
    EXPECT_TRUE(player()->isUnlockAllGames()) << "the live period is back";
    EXPECT_FALSE(takeRefresh());

    // Once the live period is over, the end locks the games again and the game reloads to show it.
    Glb::UNLOCK_ALL_GAMES = false;
    player()->unlockAllGamesTimer = nullptr;
    // Nothing else holds the games open now, so the charm's start unlocks them and its end locks
    // them.
    ASSERT_TRUE(unlock->canActivate());
    unlock->activate();
    EXPECT_TRUE(takeRefresh());
    EXPECT_TRUE(player()->isUnlockAllGames());
    runOut(unlock);
    EXPECT_FALSE(player()->isUnlockAllGames());
    // The reload waits on the queue until nothing is in play.
    ASSERT_TRUE(ToDoList::isFunctionQueued(&UnlockAllGamesCharm::refreshOnceAtRest));
    EXPECT_FALSE(takeRefresh());
    // Called by hand in place of the queue. Only this call stops the communication, which shows
    // that the end of the charm merely queued the reload.
    UnlockAllGamesCharm::refreshOnceAtRest(nullptr);
    EXPECT_TRUE(takeRefresh());
}

TEST_F(CharmModifiersTest, TheMysteryGiftCharmNeedsPinnedGamesAndNoRaisedChance)
{
    const Shared<Charm> gifts = Charm::find("gifts");
    EXPECT_FALSE(gifts->canActivate()) << "no pinned games";
    // One default game in the list is enough to meet the first condition, which leaves the raised
    // chance as the only obstacle.
    LobbyGame::pinnedMysteryGiftGames = {makeShared<LobbyGame>()};
    MysteryGift::increasedMysteryGiftChanceRange = makeShared<GameTimerRange>(start - 10, start + 60);
    EXPECT_FALSE(gifts->canActivate()) << "a raised chance runs";
    MysteryGift::increasedMysteryGiftChanceRange = nullptr;
    ASSERT_TRUE(gifts->canActivate());

    // The charm makes the range itself, with its own duration of 600 seconds, and the raised
    // chance ends together with it.
    gifts->activate();
    EXPECT_TRUE(MysteryGift::isIncreasedMysteryGiftChance());
    EXPECT_EQ(MysteryGift::increasedMysteryGiftChanceRange->timeRemaining(), 600);
    runOut(gifts);
    EXPECT_FALSE(MysteryGift::isIncreasedMysteryGiftChance());
}

TEST_F(CharmModifiersTest, TheVipCharmIsReadByTheLevelUp)
{
    // The second argument is what comes back when no charm of that type is active: 1 before the
    // activation, then the charm's modify_by of 4.
    EXPECT_EQ(Charm::activeCharmModifyBy(Charm::BASE_TYPE_MODIFY_VIP, 1), 1);
    Charm::find("vip")->activate();
    EXPECT_EQ(Charm::activeCharmModifyBy(Charm::BASE_TYPE_MODIFY_VIP, 1), 4);
}
