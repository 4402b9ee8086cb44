#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/support/GameTest.h"
#include "tests/support/PurchaseDuringASpin.h"

namespace casino {

namespace {

/// Levels a thousand points of experience apart, so that the first spin reaches one.
constexpr const char* quickLevels =
    R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}}})";

int64_t credits()
{
    return SlotsPlayer::instance()->credits->amount;
}

// The server pays a level's credits with the spin that reaches it, and the player takes them in at the dialog's
// collect. A collect made while a batch is on its way, with another action queued behind it, is counted once: the
// balance that the reply states holds the level from the spin on.
class LevelCollectedInFlightTest : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelCollectedInFlightTest, TheLevelsCreditsAreCountedOnceAndTheNextWagerFindsTheBalancesAgreeing)
{
    server.overrideTables(DataNode::parse(quickLevels));
    startToLobby();
    closeDialogs();
    openMachine(GetParam());
    waitFor("the machine", isMachineIdle);
    server.force(GetParam(), "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::isShowing() && Dialog::currentTypeKey() == "level_up"; });
    settle();
    const int64_t reward = server.credits() - credits();
    ASSERT_GT(reward, 0) << "The server pays the level with the spin.";

    // A batch on its way, held by the server, and an unrelated action queued behind it.
    server.disturb({.kind = standin::Disturbance::Kind::Slow, .action = "tos_accepted", .seconds = 5});
    waitsForNetwork = false;
    makeShared<ServerAction>(ActionPriority::IMMEDIATE, "tos_accepted");
    ServerAction::processPendingActions(true);
    ASSERT_TRUE(Server::waitingForActionsResponse);
    makeShared<ServerAction>(ActionPriority::LOW, "tos_accepted");
    tap("Sizer/Collect");
    waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "level_up"; });
    ASSERT_TRUE(Server::waitingForActionsResponse) << "The collect came while the batch was on its way.";
    waitsForNetwork = true;
    waitFor("the batch's reply", [] { return !Server::waitingForActionsResponse; });
    ASSERT_GT(ServerAction::pendingActionCount(), 0) << "The action queued behind it still waits.";
    EXPECT_EQ(credits(), CreditLedger::expected()) << "The level is counted once.";

    // The next wager checks the balances while that action still waits; the level it may reach is collected as the
    // player would.
    closeDialogs();
    waitFor("the machine", isMachineIdle);
    server.force(GetParam(), "loss");
    spin();
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

// A purchase's credit closes the dialog that started it and what is on top: a level-up open then is still paid, where
// it was closed without its collect and left the player the level's credits under the server.
class PurchaseOverALevelUpTest : public GameTest {};

TEST_F(PurchaseOverALevelUpTest, TheLevelOpenWhenAPurchaseIsCreditedIsStillCollected)
{
    server.overrideTables(DataNode::parse(quickLevels));
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::currentTypeKey() == "level_up" && !Dialog::isAnimating(); });
    settle();
    const int levelBefore = SlotsPlayer::instance()->socialMember->experienceLevel;
    ASSERT_GT(server.credits(), credits()) << "The server pays the level with the spin.";

    buyCoinsThroughEconomy();
    closeDialogs();
    settle();
    EXPECT_GT(SlotsPlayer::instance()->socialMember->experienceLevel, levelBefore);
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
    EXPECT_EQ(credits(), server.credits());
}

// A purchase granted while a spin is on its way rides on the spin's reply with the total that the server held at the
// grant, before it took the wager: the purchase adds its own coins, where the balance was brought to that total and
// stood one bet above the server's until the next wager logged a desync.
class PurchaseDuringASpinTest : public GameTest {};

TEST_F(PurchaseDuringASpinTest, ThePurchaseAddsItsCoinsAndTheBalanceIsTheServersAtRest)
{
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    const int64_t before = credits();
    const int64_t purchase = buyWhileASpinIsOnItsWay(*this, "orchard01");
    closeDialogs();
    waitUntilIdle();
    settle();
    EXPECT_EQ(server.credits(), before - SpinPanel::betAmount() + purchase);
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(credits(), CreditLedger::expected());

    server.force("orchard01", "loss");
    spin();
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

// A purchase announced by a later reply while the win of a spin is still to be shown, the free spins that it brought
// playing on: that reply's total holds both, and the purchase adds its own coins while the win comes with the free
// spins' end. Brought to the total, the balance took the win with the purchase and then the win again.
class PurchaseWhileAWinIsToShowTest : public GameTest {};

TEST_F(PurchaseWhileAWinIsToShowTest, ThePurchaseAddsItsOwnCoinsAndTheWinComesOnce)
{
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    waitFor("the economy library", [] { return NewEconomyManager::PurchasesEnabled(); });
    server.force("orchard01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const int64_t afterTheSpin = server.credits();
    const int64_t shown = credits();
    ASSERT_LT(shown, afterTheSpin) << "The free spins' win is still to be shown.";

    PurchasablePackage::find("coins_5")->makePurchase();
    tap("Sheet/Buy");
    waitFor("the store's grant", [&] { return server.credits() > afterTheSpin; });
    const int64_t purchase = server.credits() - afterTheSpin;
    waitFor("the purchase's credit", [&] { return credits() != shown; });
    EXPECT_EQ(credits(), shown + purchase);

    waitUntilIdle();
    closeDialogs();
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(credits(), CreditLedger::expected());
    server.force("orchard01", "loss");
    spin();
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

// A machine's bonus is paid with the spin that brings it, and the report that its summary was seen pays nothing more:
// the player who collects the summary before that report's reply is answered sees the balance that the server holds.
class BonusSummaryBeforeItsReplyTest : public GameTest,
                                       public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BonusSummaryBeforeItsReplyTest, TheBonusIsCountedWithItsSpinAndTheSummarysReportMovesNothing)
{
    const auto [machine, forced] = GetParam();
    startToLobby();
    closeDialogs();
    openMachine(machine);
    waitFor("the machine", isMachineIdle);
    server.disturb({.kind = standin::Disturbance::Kind::Slow, .action = "bonus_game_summary_seen", .seconds = 30});
    const int64_t before = credits();
    server.force(machine, forced);
    tap("Go/Spin");
    waitsForNetwork = false;
    waitUntilIdle();
    ASSERT_TRUE(Server::waitingForActionsResponse) << "the summary's report is still on its way";
    const int64_t paid = server.credits();
    EXPECT_GT(credits(), before - SpinPanel::betAmount()) << "the bonus paid";
    EXPECT_EQ(credits(), paid);
    EXPECT_EQ(CreditLedger::expected(), credits());
    waitsForNetwork = true;
    waitFor("the report's reply", [] { return !Server::waitingForActionsResponse; }, 40);
    EXPECT_EQ(server.credits(), paid) << "the report pays nothing";
    EXPECT_EQ(CreditLedger::expected(), credits());
    server.force(machine, "loss");
    spin();
    settle();
    EXPECT_EQ(credits(), server.credits());
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

// Free spins end on the bonus summary, Grandma's scatter pick and the lions of wow06 on their own screens.
INSTANTIATE_TEST_SUITE_P(, BonusSummaryBeforeItsReplyTest,
    ::testing::Values(std::pair{"orchard01", "free_spins"}, std::pair{"grandma01", "grandma01_scatter_3"},
        std::pair{"wow06", "wow06_scatter_3"}),
    [](const auto& info) { return std::string(info.param.first); });

// Tycoon's Wheel is where a new player met it: the second level's 5,000.
INSTANTIATE_TEST_SUITE_P(, LevelCollectedInFlightTest, ::testing::Values("orchard01", "million01"));

} // namespace

} // namespace casino
