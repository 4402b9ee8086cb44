#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "games/lis01/Lis01Portal.h"
#include "platform/animation/Animator.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Widget.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/collections/Lis01CumulativeBonusModule.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>

namespace casino {
namespace {

/// The collections of the base game, played as a player would.
class CollectionPlayTest : public MachineVisitTest {
public:
    static Ref<Lis01CumulativeBonusModule> meter()
    {
        return SlotBaseGame::instance()->sceneObject()->component<Lis01CumulativeBonusModule>();
    }

    static List<bool> litSlots()
    {
        List<bool> lit;
        // A slot's flower is dim until it is lit.
        for (const Ref<Animator>& slot : meter()->cumulativeSymbolAnimators)
            lit.push_back(slot->sceneObject()->find("Flower")->componentInChildren<Widget>()->alpha() > 0.5f);
        return lit;
    }

    /// Wins the purse of pearls and picks the first lotus pad: what the purse picked shows, once it shows it.
    std::string pickAPurse()
    {
        server.force("lis01", "lis01_credit_bonus");
        tap("Go/Spin");
        waitFor("the lotus pads", [this] { return canTap(find("Buttons/Button1")); }, 60);
        seconds(1);
        tap("Buttons/Button1");
        const std::string amount = "Buttons/Button1/Faces/Credits/Amount";
        waitFor("the purse's amount", [&] { return isShown(amount) && !textOf(amount).empty(); }, 5);
        return textOf(amount);
    }

    static bool wasPlayed(const std::string& sound)
    {
        return std::ranges::count(Sounds::instance().played(), sound) > 0;
    }
};

TEST_F(CollectionPlayTest, TheLotusMeterKeepsItsFlowersAcrossVisitsAndAFullSetOpensThePortalAtItsBet)
{
    enter("lis01");
    // Play until a flower has been collected, and see the meter hold it after a visit to the lobby.
    for (int turn = 0; turn < 40 && meter()->collectedBonusSymbols.empty(); ++turn)
        spin();
    ASSERT_FALSE(meter()->collectedBonusSymbols.empty()) << "no flower came in forty spins";
    expectCreditsAgree();
    const auto held = meter()->collectedBonusSymbols;
    returnToLobby();
    openMachine("lis01");
    waitUntilIdle();
    EXPECT_EQ(meter()->collectedBonusSymbols, held) << "the game's start tells the client what is held";
    List<bool> expected(4, false);
    for (const std::string& name : held)
        expected[name.back() - '1'] = true;
    EXPECT_EQ(litSlots(), expected);
    screenshot("lis01_meter_held.png");

    // Forced, the rest of the set lands at once: the flowers fly in, the meter celebrates and the portal opens.
    Sounds::instance().clearPlayed();
    server.force("lis01", "lis01_freespin");
    tap("Go/Spin");
    waitFor("the last flower in its slot", [] { return meter()->collectedBonusSymbols.size() == 4; });
    seconds(0.9);
    screenshot("lis01_flight.png");
    waitFor("the portal's swirl", [] { return isShown("Lotus/Portal"); });
    seconds(0.6);
    screenshot("lis01_portal.png");
    EXPECT_EQ(BonusGameManager::instance()->betMultiplierOverride, SlotBaseGame::instance()->relativeMultiplier());
    EXPECT_TRUE(wasPlayed("bonus_symbol_fly_to_collect"));
    // The set's reevaluation holds the portal, and the portal shows what it holds.
    waitFor("the lotus pads", [this] { return canTap(find("Buttons/Button1")); }, 30);
    ASSERT_TRUE(ChallengeGame::instance().as<Lis01Portal>());
    EXPECT_FALSE(SlotBaseGame::instance()->bonusGameOutcomeOverride) << "the portal has taken the reevaluation's bonus";
    seconds(2.5);
    EXPECT_TRUE(wasPlayed("PortalTransitionLotusLis01"));
    screenshot("lis01_pads.png");
    tap("Buttons/Button1");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    waitUntilIdle();
    EXPECT_TRUE(meter()->collectedBonusSymbols.empty()) << "after the bonus the set starts again";
    EXPECT_FALSE(isShown("Lotus/Portal"));
    EXPECT_EQ(litSlots(), List<bool>(4, false));
    screenshot("lis01_after_bonus.png");
    expectCreditsAgree();
}

// A set whose last flower comes at a higher bet than the rest pays its bonus at the bets that collected it, which the
// set's reevaluation tells; the purse of pearls is a prize of the reels, paid at the spin's bet as any other of theirs.
TEST_F(CollectionPlayTest, ASetFinishedAtAHigherBetPaysItsBonusAtTheBetsThatCollectedIt)
{
    enter("lis01");
    for (const char* bonus : {"lis01_freespin", "lis01_credit_bonus"}) {
        SCOPED_TRACE(bonus);
        while (canTap(find("Bet Down")))
            tap("Bet Down");
        for (int turn = 0; turn < 3; ++turn) {
            server.force("lis01", "loss");
            spin();
        }
        const int64_t collectedAt = SlotBaseGame::instance()->relativeMultiplier();
        for (int raise = 0; raise < 3 && canTap(find("Bet Up")); ++raise)
            tap("Bet Up");
        const int64_t finishedAt = SlotBaseGame::instance()->relativeMultiplier();
        ASSERT_GT(finishedAt, collectedAt);
        server.force("lis01", bonus);
        tap("Go/Spin");
        waitFor("the lotus pads", [this] { return canTap(find("Buttons/Button1")); }, 60);
        const bool isPurse = std::string(bonus) == "lis01_credit_bonus";
        EXPECT_EQ(BonusGameManager::instance()->betMultiplierOverride,
            isPurse ? finishedAt : (3 * collectedAt + finishedAt + 2) / 4);
        seconds(1);
        tap("Buttons/Button1");
        if (isPurse) {
            const std::string amount = "Buttons/Button1/Faces/Credits/Amount";
            waitFor("the purse's amount", [&] { return isShown(amount) && !textOf(amount).empty(); }, 5);
            EXPECT_EQ(textOf(amount), CreditsEconomy::convertCredits(SlotBaseGame::instance()->getCreditBonusValue()));
        } else {
            waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
            seconds(3);
            screenshot("lis01_spins_at_collected_bets.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

// The set's pads come in its reevaluation, apart from the spin's own outcome, which the base game shows and pays a
// credit prize from.
TEST_F(CollectionPlayTest, APurseOfPearlsPickedFromThePadsShowsItsAmountAndIsPaidAsTheServerBooksIt)
{
    enter("lis01");
    const int64_t before = server.credits();
    const std::string shown = pickAPurse();
    const int64_t prize = SlotBaseGame::instance()->getCreditBonusValue();
    EXPECT_GT(prize, 0);
    // The purse picked shows the prize, as the summary will.
    EXPECT_EQ(shown, CreditsEconomy::convertCredits(prize));
    seconds(0.8);
    screenshot("lis01_pads_purse.png");
    waitUntilIdle();
    expectCreditsAgree();
    EXPECT_GE(server.credits() - before, prize - SlotBaseGame::instance()->betAmount()) << "the prize is paid";
}

// What the purse of pearls shows is what arrives, at the lowest bet and at a raised one, after the set's flowers came
// at another bet: the pay table's 4, 8, 12 or 20 times the bet of the spin that completes the set.
TEST_F(CollectionPlayTest, APurseOfPearlsShowsWhatItPaysAtALowAndARaisedBet)
{
    // A level reached on the way would add its bonus to the balance beside what the purse paid.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"first_threshold": 1000000000}}})"));
    enter("lis01");
    const auto lowest = [this] {
        while (canTap(find("Bet Down")))
            tap("Bet Down");
    };
    const auto raised = [this] {
        for (int raise = 0; raise < 4 && canTap(find("Bet Up")); ++raise)
            tap("Bet Up");
    };
    struct Bets {
        const char* name;
        std::function<void()> collectAt;
        std::function<void()> finishAt;
    };
    for (const Bets& bets : {Bets{"collected raised, finished lowest", raised, lowest},
             Bets{"collected lowest, finished raised", lowest, raised}}) {
        SCOPED_TRACE(bets.name);
        bets.collectAt();
        for (int turn = 0; turn < 2; ++turn) {
            server.force("lis01", "loss");
            spin();
        }
        bets.finishAt();
        const int64_t bet = SlotBaseGame::instance()->betAmount();
        const int64_t before = server.credits();
        const std::string shown = pickAPurse();
        waitUntilIdle();
        const int64_t arrived = server.credits() - before + bet;
        EXPECT_EQ(shown, CreditsEconomy::convertCredits(arrived)) << "the forced spins win nothing beside the purse";
        EXPECT_THAT((List<int64_t>{4, 8, 12, 20}), testing::Contains(arrived / bet)) << shown << " at a bet of " << bet;
        EXPECT_EQ(arrived % bet, 0);
        expectCreditsAgree();
    }
}

} // namespace
} // namespace casino
