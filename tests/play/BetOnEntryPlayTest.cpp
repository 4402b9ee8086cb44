#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "features/friends/SocialMember.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr const char* machine = "ani04";
constexpr const char* otherMachine = "nile01";

/// The bet that a machine starts on: the one the player last chose, once, in the next machine entered; otherwise the
/// last of the level's bets that the set share of the balance reaches.
class BetOnEntryPlayTest : public GameTest {
public:
    static List<int64_t> levelBets(const std::string& key)
    {
        return SlotsWagerSets::getWagersUnlockedAtLevelFromGameWagerSet(
            key, SlotsPlayer::instance()->socialMember->experienceLevel);
    }

    /// The bet that the balance chooses, worked out here from the level's list.
    static int64_t betForBalance(const std::string& key)
    {
        const List<int64_t> bets = levelBets(key);
        const int64_t target = SlotsPlayer::instance()->credits->amount * Glb::DEFAULT_BANKROLL_BET_PCT / 100;
        int64_t chosen = bets[0];
        for (int i = 1; i < bets.count() && bets[i] <= target; ++i)
            chosen = bets[i];
        return chosen;
    }

    /// The balance whose share is this many credits.
    static int64_t balanceFor(int64_t target) { return target * 100 / Glb::DEFAULT_BANKROLL_BET_PCT; }

    void enterWithBalance(int64_t credits)
    {
        server.setCredits(credits);
        restart();
        closeDialogs();
        openMachine(machine);
    }

    void reenter(const std::string& key)
    {
        returnToLobby();
        closeDialogs();
        openMachine(key);
    }
};

// The share of the balance picks the last bet it reaches, never one above it, and the first when it reaches none.
TEST_F(BetOnEntryPlayTest, TheBalanceChoosesTheLastOfTheLevelsBetsItsShareReaches)
{
    startToLobby();
    ASSERT_GT(Glb::DEFAULT_BANKROLL_BET_PCT, 0);
    const List<int64_t> bets = levelBets(machine);
    ASSERT_GE(bets.count(), 4);
    ASSERT_LT(bets.count(), SlotsWagerSets::getWagerSetValuesForGame(machine).count())
        << "a new player's level leaves the highest bets locked";
    const struct {
        const char* what;
        int64_t credits;
        int64_t bet;
    } cases[] = {
        {"no credits", 0, bets[0]},
        {"share below the first bet", balanceFor(bets[0]) - 1, bets[0]},
        {"share equal to a bet", balanceFor(bets[2]), bets[2]},
        {"share between two bets", balanceFor(bets[2]) + (balanceFor(bets[3]) - balanceFor(bets[2])) / 2, bets[2]},
        {"share above every bet of the level", balanceFor(bets.back()) * 1000, bets.back()},
    };
    for (const auto& one : cases) {
        enterWithBalance(one.credits);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, one.credits) << one.what;
        EXPECT_EQ(SpinPanel::betAmount(), one.bet) << one.what;
    }
}

// A bet the player chose is kept for the next machine entered, this one or another, by its place in the list; that
// entry takes it up, so the one after goes back to the balance's choice, and so does a new start.
TEST_F(BetOnEntryPlayTest, AChosenBetCarriesToTheNextEntryOnlyAndNotPastARestart)
{
    startToLobby();
    const List<int64_t> bets = levelBets(machine);
    enterWithBalance(balanceFor(bets[1]) + 10);
    ASSERT_EQ(SpinPanel::betAmount(), bets[1]);

    tap("Bet Up");
    tap("Bet Up");
    ASSERT_EQ(SpinPanel::betAmount(), bets[3]);
    spinALoss(machine);
    reenter(machine);
    EXPECT_EQ(SpinPanel::betAmount(), bets[3]) << "the bet chosen in the last visit";

    spinALoss(machine);
    reenter(machine);
    EXPECT_EQ(SpinPanel::betAmount(), betForBalance(machine)) << "no bet was chosen in the last visit";

    tap("Bet Up");
    const int chosenIndex = SpinPanel::instance()->currentWagerIndex;
    reenter(otherMachine);
    EXPECT_EQ(SpinPanel::instance()->currentWagerIndex, chosenIndex) << "the same place in the other machine's list";
    EXPECT_EQ(SpinPanel::betAmount(), levelBets(otherMachine)[chosenIndex]);

    tap("Bet Up");
    restart();
    closeDialogs();
    openMachine(machine);
    EXPECT_EQ(SpinPanel::betAmount(), betForBalance(machine)) << "a new start forgets the chosen bet";
}

} // namespace

} // namespace casino
