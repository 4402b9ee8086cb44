#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxItem.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpBonusMotd.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"
#include "store/charms/Charm.h"
#include "store/mysterygift/MysteryGift.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class BuffsAndCharmsPlayTest : public GameTest {
public:
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    static Shared<InboxItem> heldCharm(const std::string& key)
    {
        for (const Shared<InboxItem>& item : InboxItem::all) {
            if (item->charm && item->charm->keyName == key)
                return item;
        }
        return nullptr;
    }

    /// Starts the charm held in the inbox, as its button in the inbox does.
    static void activate(const Shared<InboxItem>& item)
    {
        Charm::activatingInboxItem = item;
        RoutineRunner::instance()->StartCoroutine(item->charm->preactivate(item, false));
    }

    /// Starts the held charm of that key and waits until it runs and its wait has closed.
    void turnOn(const std::string& key)
    {
        const Shared<InboxItem> item = heldCharm(key);
        ASSERT_TRUE(item) << key;
        activate(item);
        waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
        waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });
    }

    void expectCreditsAgree() { EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits()); }

    /// How often the unlock-all charm's reload was offered, and how often while a machine was still playing.
    int reloadsOffered = 0;
    int reloadsOfferedInPlay = 0;
    /// How often a bonus cut off by a reload was settled by the server, which then says so.
    int bonusesSettledAway = 0;

    void playDialog() override
    {
        if (showsText("It was paid while you were away:"))
            ++bonusesSettledAway;
        if (showsText("Your time with every game unlocked is over.")) {
            ++reloadsOffered;
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            if (game && game->isGameBusy())
                ++reloadsOfferedInPlay;
            screenshot("charms/unlock_all_reload_" + std::to_string(reloadsOffered) + ".png");
        }
        GameTest::playDialog();
    }

    int64_t serverSpins(const std::string& key)
    {
        int64_t count = 0;
        server.withPlayer(
            [&](standin::Player& player) { count = player.state("slots").get(key).get("spin_count").asLong(); });
        return count;
    }

    int64_t serverExperience()
    {
        int64_t experience = 0;
        server.withPlayer([&](standin::Player& player) { experience = player.record.get("experience").asLong(); });
        return experience;
    }

    // Orchard Riches on a run of autospins, the Double XP charm started once the run's first spin is booked.
    void startAutospinsAndTheXPCharmAfterTheirFirstSpin()
    {
        openMachine("orchard01");
        startTenAutospins();
        waitFor("the run's first spin", [&] { return serverSpins("orchard01") == 1; });
        ASSERT_NO_FATAL_FAILURE(turnOn("xp_boost_2x"));
    }

    // Two more spins of the run, then its end: the experience shown is the server's, and no spin was taken for one
    // made with a stale multiplier.
    void endTheRunAndExpectTheServersExperience()
    {
        const int64_t before = serverSpins("orchard01");
        waitFor("two more spins of the run", [&] { return serverSpins("orchard01") >= before + 2; });
        SlotBaseGame::instance()->setAutoSpins(0);
        waitUntilIdle();
        settle();
        EXPECT_EQ(SlotsPlayer::instance()->xp->amount, serverExperience());
        EXPECT_EQ(timesLogged("Spin XP multiplier discrepency"), 0);
        expectCreditsAgree();
    }
};

TEST_F(BuffsAndCharmsPlayTest, LoadingWaitsForTheCatalogueAndAppliesTheLoginsBuffs)
{
    serve(R"({"login": {"buffs": [{"key_name": "xp_multiplier_2_8h", "end_ts": 1900000000}]}})");
    startToLobby();
    EXPECT_TRUE(BuffDef::isStaticBuffDataValid);
    EXPECT_TRUE(Buff::isPlayerBuffsApplied);
    const Shared<Buff> xp = Buff::find(BuffType::find(BuffType::XP_MULTIPLIER));
    ASSERT_TRUE(xp);
    EXPECT_EQ(xp->value(), 2);

    // A better window takes over at once, and hands back to the longer one when the server's clock ends it.
    const int64_t soon = static_cast<int64_t>(unixStart + clock.elapsedSeconds()) + 30;
    Server::dispatchEvents({JSON::parse(R"({"type": "buff_applied", "buff": {"key_name": "xp_multiplier_3_1h",
        "base_type": "xp_multiplier", "end_ts": )"
        + std::to_string(soon) + "}}")});
    EXPECT_EQ(xp->value(), 3);
    waitFor("the better window to end", [&] { return xp->value() == 2; }, 60);
    EXPECT_TRUE(xp->isActivated());
    expectCreditsAgree();
}

TEST_F(BuffsAndCharmsPlayTest, TheLoginsTimedMultiplierRunsAsABuffThatAStrongerPerkTakesOverFrom)
{
    serve(R"({"login": {"player": {"timed_xp_multiplier": {"multiplier": 2, "time_remaining": 3600}}}})");
    startToLobby();
    const Shared<Buff> xp = Buff::find(BuffType::find(BuffType::XP_MULTIPLIER));
    ASSERT_TRUE(xp && xp->isActivated());
    EXPECT_EQ(xp->activeDef->appliesTo, BuffDef::APPLIES_TO_GLOBAL);
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    EXPECT_EQ(player->xpMultiplier, 2);
    EXPECT_FALSE(player->shouldShowXPMultiplierDialog) << "the login's own multiplier is not announced";

    const int64_t soon = static_cast<int64_t>(unixStart + clock.elapsedSeconds()) + 30;
    Server::dispatchEvents({JSON::parse(R"({"type": "buff_applied", "buff": {"key_name": "xp_multiplier_3_1h",
        "base_type": "xp_multiplier", "end_ts": )"
        + std::to_string(soon) + "}}")});
    EXPECT_EQ(player->xpMultiplier, 3);
    EXPECT_TRUE(player->shouldShowXPMultiplierDialog);
    // The perk's end ends the multiplier; the login's window takes the slot back without starting it again.
    waitFor("the perk to end", [&] { return player->xpMultiplier == 1; }, 60);
    EXPECT_EQ(xp->value(), 2);
}

TEST_F(BuffsAndCharmsPlayTest, TheLevelUpBonusWindowRunsAsABuffButIsNotAnnouncedToAPlayerBelowItsLevel)
{
    serve(R"({"live_data": {"LEVEL_UP_BONUS_COINS_EVENT": true, "LEVEL_UP_BONUS_COINS_START_DATE": 1,
        "LEVEL_UP_BONUS_COINS_END_DATE": 2000000000, "LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED": "odd",
        "LEVEL_UP_BONUS_COINS_MULTIPLIER": 2, "LEVEL_UP_BONUS_COINS_MIN_LEVEL": 11}})");
    const auto isAnnounced = [] {
        return Dialog::currentTypeKey() == LevelUpBonusMotd::DIALOG_TYPE
            || ToDoList::isDialogQueued(LevelUpBonusMotd::DIALOG_TYPE);
    };
    startToLobby();
    const Shared<Buff> bonus = Buff::find(BuffType::find(BuffType::LEVELUP_BONUS_MULTIPLIER));
    ASSERT_TRUE(bonus && bonus->isActivated());
    EXPECT_EQ(bonus->activeDef->appliesTo, "odd");
    EXPECT_EQ(bonus->value(), 2);
    EXPECT_EQ(LevelUpBonus::pattern, LevelUpBonus::LevelPattern::ODD);
    EXPECT_EQ(LevelUpBonus::multiplier, 2);
    EXPECT_FALSE(LevelUpBonus::isBonusActive());
    seconds(2);
    EXPECT_FALSE(isAnnounced()) << "the first level is below the bonus's";
}

TEST_F(BuffsAndCharmsPlayTest, AHeldCharmIsActivatedWithTheServerAndRunsOutOnItsClock)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 2}}}})");
    startToLobby();
    ASSERT_TRUE(Charm::isClientEnabled);
    const Shared<InboxItem> item = heldCharm("xp_boost_2x");
    ASSERT_TRUE(item);
    EXPECT_EQ(InboxItem::all.count(), 2);

    activate(item);
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    EXPECT_EQ(InboxItem::all.count(), 1);
    EXPECT_EQ(Charm::activeCharmModifyBy(Charm::BASE_TYPE_MODIFY_XP, 1), 2);
    waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });

    // A second one is refused while the first runs, and stays in the inbox.
    EXPECT_FALSE(heldCharm("xp_boost_2x")->charm->canActivate());

    restart();
    ASSERT_TRUE(Charm::activeCharm());
    EXPECT_NEAR(Charm::activeCharm()->timer->timeRemaining(), 3600, 120);

    server.advanceClock(3600);
    restart();
    EXPECT_FALSE(Charm::activeCharm());
    EXPECT_TRUE(heldCharm("xp_boost_2x")->charm->isTimeRestricted());
    expectCreditsAgree();
}

// A Double XP charm started while autospins run doubles the spins after it, as the server does: the spin before it
// was earned once on both sides, so the experience shown stays the server's and no spin is taken for one made with a
// stale multiplier.
TEST_F(BuffsAndCharmsPlayTest, AnXPCharmStartedDuringAutospinsDoublesOnlyTheSpinsAfterItAsTheServerDoes)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    startToLobby();
    closeDialogs();
    ASSERT_NO_FATAL_FAILURE(startAutospinsAndTheXPCharmAfterTheirFirstSpin());
    ASSERT_NO_FATAL_FAILURE(endTheRunAndExpectTheServersExperience());
}

// Its end, met between two spins of a run, is the same: the spin before it was doubled on both sides, and only the
// spins after it earn once.
TEST_F(BuffsAndCharmsPlayTest, AnXPCharmEndingDuringAutospinsLeavesTheSpinBeforeItDoubledAsTheServerDoes)
{
    // The catalogue as served, with a Double XP charm short enough to end within a run.
    DataNode charms = Resources::data("server/charms")->get("global").get("charms");
    for (int i = 0; i < charms.size(); ++i) {
        if (charms[i]["key_name"].asString() == "xp_boost_2x")
            charms[i]["parameters"]["duration"] = 6;
    }
    DataNode tables = DataNode::parse(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    tables["global"]["charms"] = charms;
    server.overrideTables(tables);
    startToLobby();
    closeDialogs();
    ASSERT_NO_FATAL_FAILURE(startAutospinsAndTheXPCharmAfterTheirFirstSpin());
    waitFor("the charm to run out", [] { return !Charm::activeCharm(); });
    // The server's clock moves only when a test moves it: it reaches the charm's end with the player's.
    server.advanceClock(6);
    ASSERT_GT(SlotBaseGame::instance()->autoSpins(), 0) << "The charm ends within the run.";
    ASSERT_NO_FATAL_FAILURE(endTheRunAndExpectTheServersExperience());
}

// The experience bar counts the Double XP charm down on the server's clock: a charm taken a while ago and started
// again by a later login, or by the login that connecting brings, shows the time that it has left, not a fresh hour.
TEST_F(BuffsAndCharmsPlayTest, TheBarCountsARunningXPCharmDownFromWhatItHasLeftAfterEachLogin)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    startToLobby();
    closeDialogs();
    ASSERT_NO_FATAL_FAILURE(turnOn("xp_boost_2x"));

    // The bar's countdown, in minutes, once its turn on the bar has come.
    const auto barMinutes = [this] {
        std::optional<int> minutes;
        for (double waited = 0; waited < 12 && !minutes; waited += 0.5) {
            seconds(0.5);
            for (const Ref<SceneObject>& root : Scenes::roots()) {
                for (const Ref<RichText>& label : root->componentsInChildren<RichText>()) {
                    const std::string text = label->text();
                    if (label->alpha() > 0.5f && text.size() == 5 && text[2] == ':')
                        minutes = std::stoi(text.substr(0, 2));
                }
            }
        }
        return minutes;
    };
    for (const char* login : {"a new run of the app", "the reset that connecting brings"}) {
        SCOPED_TRACE(login);
        server.advanceClock(15 * 60);
        if (std::string(login).starts_with("a new run"))
            restart();
        else
            Glb::resetGame("a test"), reachLobby();
        closeDialogs();
        ASSERT_TRUE(Charm::activeCharm());
        const int left = Charm::activeCharm()->timer->timeRemaining() / 60;
        const std::optional<int> shown = barMinutes();
        ASSERT_TRUE(shown) << "no countdown on the bar";
        EXPECT_NEAR(*shown, left, 1) << "the bar counts down from " << *shown << " minutes, the charm has " << left;
    }
}

TEST_F(BuffsAndCharmsPlayTest, TheUnlockAllCharmOpensTheLockedMachinesForItsTimeAndThenLocksThemAgain)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"unlock_all_games": 1}}}})");
    startToLobby();
    closeDialogs();
    const std::string lockedKey = "gen44";
    ASSERT_TRUE(LobbyGame::find(lockedKey));
    EXPECT_FALSE(LobbyGame::find(lockedKey)->isUnlocked) << "Above the player's level it is locked.";
    screenshot("charms/unlock_all_before.png");

    const Shared<InboxItem> item = heldCharm("unlock_all_games");
    ASSERT_TRUE(item);
    activate(item);
    waitForText("Every machine is open for you now! The lobby will reload to show them.");
    waitFor("the notice in place", [] { return !Dialog::isAnimating(); });
    screenshot("charms/unlock_all_notice.png");
    closeDialogs();
    reachLobby();
    closeDialogs();
    ASSERT_TRUE(Charm::activeCharm());
    EXPECT_TRUE(LobbyGame::find(lockedKey)->isUnlocked);
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        frames(3);
        screenshot("charms/unlock_all_during_" + std::to_string(size.width) + ".png");
    }
    openMachine(lockedKey);
    spinALoss(lockedKey);
    returnToLobby();
    closeDialogs();

    clock.advance(1801);
    server.advanceClock(1801);
    seconds(2);
    waitForText("Your time with every game unlocked is over. The lobby will now reload.");
    closeDialogs();
    reachLobby();
    closeDialogs();
    EXPECT_FALSE(Charm::activeCharm());
    EXPECT_FALSE(LobbyGame::find(lockedKey)->isUnlocked);
    expectCreditsAgree();
}

// The reload that ends the charm would cut off a bonus in play, which the server then settles without the player: it
// waits until the bonus, its summary and its win are over.
TEST_F(BuffsAndCharmsPlayTest, TheUnlockAllCharmThatEndsDuringABonusReloadsOnlyOnceTheBonusIsOver)
{
    constexpr const char* expired = "Your time with every game unlocked is over. The lobby will now reload.";
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"unlock_all_games": 1}}}})");
    startToLobby();
    closeDialogs();
    activate(heldCharm("unlock_all_games"));
    waitForText("Every machine is open for you now! The lobby will reload to show them.");
    closeDialogs();
    reachLobby();
    closeDialogs();
    ASSERT_TRUE(Charm::activeCharm());

    openMachine("ani04");
    server.force("ani04", "ani04_challenge");
    tap("Go/Spin");
    waitFor("the pick", [this] { return static_cast<bool>(bonusButton()); });
    clock.advance(1801);
    server.advanceClock(1801);
    seconds(3);
    EXPECT_FALSE(Charm::activeCharm());
    EXPECT_FALSE(showsText(expired)) << "The reload is offered in the middle of the pick.";
    screenshot("charms/unlock_all_ends_in_a_pick.png");

    // The harness plays the pick and its summary, and closes the reload once it is offered, which reopens the machine.
    waitUntilIdle();
    EXPECT_EQ(reloadsOffered, 1);
    EXPECT_EQ(reloadsOfferedInPlay, 0);
    EXPECT_EQ(bonusesSettledAway, 0) << "The pick was played to its end.";
    expectCreditsAgree();
}

TEST_F(BuffsAndCharmsPlayTest, TheMysteryGiftQueueTakesTheServersGiftsAndAnUnopenedOnePaysNothing)
{
    serve(R"({"settings": {"mystery_gifts": {"enabled": true, "every": 1}}})");
    startToLobby();
    openMachine("gen08");
    const auto isIdle = [] {
        return !SlotBaseGame::instance()->isGameBusy() && SpinPanel::instance()->isButtonsEnabled;
    };
    waitFor("the machine", isIdle);
    for (int index = 0; SpinPanel::betAmount() < 3000; ++index)
        SpinPanel::instance()->setWager(index);
    // The server gives the gift, but this client takes the machine for one without a gift dialog.
    GameState::game()->mysteryGiftType = LobbyGame::MysteryGiftType::NONE;
    for (int spin = 1; spin <= 2; ++spin) {
        waitFor("the machine", isIdle);
        server.force("gen08", "loss");
        tap("Go/Spin");
        waitFor("the gift", [] { return !MysteryGift::outcomes.empty(); });
        const Shared<JSON> gift = MysteryGift::outcomes.front();
        EXPECT_EQ(gift->getString("event"), "mystery_gift_" + std::to_string(spin));
        EXPECT_EQ(gift->getString("bonus_game_pay_table"), "mystery_gift_presents");
        // The machine has no gift dialog, so the gift leaves the queue without holding up the spin.
        waitFor("the spin to end", [&] { return isIdle() && MysteryGift::outcomes.empty(); });
        expectCreditsAgree();
    }
    server.withPlayer([](standin::Player& player) { EXPECT_EQ(player.state("mystery_gifts")["unopened"].size(), 2); });
}

} // namespace

} // namespace casino
