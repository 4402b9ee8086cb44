#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr const char* machine = "ani04";
constexpr const char* otherMachine = "nile01";

/// The bet that a machine starts on: the one in place when the player left the last machine; before any, the last of
/// the level's bets that the set share of the balance reaches.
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
        // Each case is a device on which no bet has been in place yet.
        platform::Settings::remove(SpinPanel::BACKUP_WAGER_INDEX_KEY);
        enterWithBalance(one.credits);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, one.credits) << one.what;
        EXPECT_EQ(SpinPanel::betAmount(), one.bet) << one.what;
    }
}

// Every kind of reel game starts on the balance's bet, and shows it: a cascade, a plop, layers, several games at once,
// sliding reels and independent cells.
TEST_F(BetOnEntryPlayTest, EveryKindOfReelGameStartsOnTheBalancesBet)
{
    startToLobby();
    const int64_t bet = levelBets(machine)[2];
    server.setCredits(balanceFor(bet) + 10);
    restart();
    for (const char* key :
        {"quarry01", "glacier01", "qorvex01", "terrace01", "gwtw01", "hi03", "dodura01", "gravenna02", "gen18"}) {
        closeDialogs();
        openMachine(key);
        waitUntilIdle();
        EXPECT_EQ(SpinPanel::betAmount(), bet) << key;
        EXPECT_EQ(SpinPanel::instance()->totalBetAmountLabel->text(), CreditsEconomy::convertCredits(bet, true)) << key;
        returnToLobby();
    }
}

// A jackpot machine asks for its bet before it opens and starts on the one chosen, whatever the balance would choose,
// and the next machine entered keeps that place in its list; opened without a choice, it starts on its first bet.
TEST_F(BetOnEntryPlayTest, AJackpotMachineStartsOnTheBetChosenBeforeItOpens)
{
    constexpr const char* jackpotMachine = "bullion01";
    startToLobby();
    const List<int64_t> bets = levelBets(jackpotMachine);
    server.setCredits(balanceFor(bets[3]) * 2);
    restart();
    closeDialogs();

    ASSERT_EQ(
        LobbyGame::find(jackpotMachine)->askInitialBetOrTryLaunch(true), LobbyGame::LaunchResult::ASK_INITIAL_BET);
    waitForDialog("progressive_jackpot_select_bet");
    ASSERT_EQ(textOf("Bet 2"), CreditsEconomy::convertCredits(bets[2], true));
    tap("Bet 2");
    waitFor("the machine", [] { return Scenes::currentName() == Glb::GAME_SCENE && !Loading::isLoading(); });
    waitUntilIdle();
    EXPECT_EQ(SpinPanel::betAmount(), bets[2]);

    reenter(machine);
    EXPECT_EQ(SpinPanel::betAmount(), levelBets(machine)[2]) << "the place chosen in the jackpot machine";

    reenter(jackpotMachine);
    EXPECT_EQ(SpinPanel::betAmount(), bets[0]) << "no bet chosen before it opened";
}

// The bet in place when a machine is left, chosen there or met there, is the one that the next machine entered starts
// on, this one or another, by its place in the list, and across a new start; the first bet of the list as any other.
TEST_F(BetOnEntryPlayTest, TheBetLeftOnAMachineIsTheOneMetAgainPastARestart)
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
    EXPECT_EQ(SpinPanel::betAmount(), bets[3]) << "the bet met and left in the last visit";

    tap("Bet Down");
    const int chosenIndex = SpinPanel::instance()->currentWagerIndex;
    reenter(otherMachine);
    EXPECT_EQ(SpinPanel::instance()->currentWagerIndex, chosenIndex) << "the same place in the other machine's list";
    EXPECT_EQ(SpinPanel::betAmount(), levelBets(otherMachine)[chosenIndex]);

    reenter(machine);
    for (const char* button : {"Bet Down", "Bet Up"}) {
        tap(button);
        const int64_t left = levelBets(machine)[SpinPanel::instance()->currentWagerIndex];
        for (const char* start : {"a new start", "a second new start"}) {
            restart();
            closeDialogs();
            openMachine(machine);
            EXPECT_EQ(SpinPanel::betAmount(), left) << button << ", " << start;
        }
    }

    while (SpinPanel::instance()->currentWagerIndex > 0)
        tap("Bet Down");
    server.setCredits(balanceFor(bets.back()) * 2);
    restart();
    closeDialogs();
    openMachine(machine);
    ASSERT_EQ(betForBalance(machine), bets.back());
    EXPECT_EQ(SpinPanel::betAmount(), bets[0]) << "the first bet, left there";
}

// A bonus played on the chosen bet, a wheel, picks or free spins, leaves that bet in place and keeps it for the next
// entry, whatever the balance would choose.
TEST_F(BetOnEntryPlayTest, ABonusLeavesTheChosenBetAndItsCarry)
{
    constexpr const char* bonusMachine = "ted01";
    startToLobby();
    const List<int64_t> bets = levelBets(bonusMachine);
    server.setCredits(balanceFor(bets.back()) * 2);
    restart();
    closeDialogs();
    openMachine(bonusMachine);
    waitUntilIdle();
    ASSERT_EQ(SpinPanel::betAmount(), bets.back());
    for (const char* bonus : {"ted01_challenge", "ted01_partytime_pickem", "ted01_karaoke_freespin"}) {
        tap("Bet Down");
        const int64_t chosen = SpinPanel::betAmount();
        ASSERT_LT(chosen, bets.back()) << bonus;
        server.force(bonusMachine, bonus);
        spin();
        waitUntilIdle();
        EXPECT_EQ(SpinPanel::betAmount(), chosen) << bonus;
        reenter(bonusMachine);
        EXPECT_EQ(SpinPanel::betAmount(), chosen) << bonus << ", entered again";
        tap("Bet Up");
    }
}

// The bet is the player's: a connect and a week away, each of which resets the game on a balance that would choose
// another bet, leave the bet that the player chose.
TEST_F(BetOnEntryPlayTest, AConnectAndAWeekAwayLeaveTheBetAlone)
{
    startToLobby();
    enterWithBalance(balanceFor(levelBets(machine)[2]) + 10);
    const auto chooseABet = [this](const char* button) {
        tap(button);
        const int64_t bet = SpinPanel::betAmount();
        spinALoss(machine);
        returnToLobby();
        closeDialogs();
        // The balance that the reset brings would choose the level's highest bet.
        server.setCredits(balanceFor(levelBets(machine).back()) * 2);
        return bet;
    };

    const int64_t beforeTheConnect = chooseABet("Bet Down");
    SlotsPlayer::facebookLogin();
    waitForText("will be merged");
    seconds(1.5);
    tap("Option 1");
    reachLobby();
    closeDialogs();
    settle();
    ASSERT_GT(betForBalance(machine), beforeTheConnect);
    openMachine(machine);
    EXPECT_EQ(SpinPanel::betAmount(), beforeTheConnect) << "after the connect";

    const int64_t beforeTheWeek = chooseABet("Bet Up");
    engine().setPaused(true);
    clock.advance(8 * 24 * 3600);
    engine().setPaused(false);
    waitFor("the reset", [] { return Scenes::currentName() == Glb::RESET_SCENE; });
    reachLobby();
    closeDialogs();
    ASSERT_GT(betForBalance(machine), beforeTheWeek);
    openMachine(machine);
    EXPECT_EQ(SpinPanel::betAmount(), beforeTheWeek) << "after a week away";
}

} // namespace

} // namespace casino
