#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/StoreSheet.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scenes.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/notifications/NotificationManager.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/EconomyManager.h"
#include "store/NewEconomyManager.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"
#include "tests/support/PurchaseDuringASpin.h"
#include "tests/support/WholeGameTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace casino {

namespace {

/// What a player does in one move of a sequence.
enum class Move {
    SpinALoss,
    SpinOnTheServersDice,
    PlayABonus,
    StartAutospins,
    CollectWithABatchOnItsWay,
    LeaveAPrizeAcrossARestart,
    TurnOnNotifications,
    BuyCredits,
    ClaimTheDailyRace,
    BreakTheNextBatch,
    BuyWhileASpinIsOnItsWay,
    SubscribeOrClaimItsCoins,
    LeaveTheDailyRaceAcrossALogin,
    WinAJackpotAtAQualifyingBet,
};
constexpr int moveKinds = 14;

std::string nameOf(Move move)
{
    static const char* const names[] = {"spin a loss", "spin on the server's dice", "play a bonus", "start autospins",
        "collect with a batch on its way", "leave a prize across a restart", "turn on notifications", "buy credits",
        "claim the daily race", "break the next batch", "buy while a spin is on its way",
        "subscribe or claim its coins", "leave the daily race across a login", "win a jackpot at a qualifying bet"};
    return names[static_cast<int>(move)];
}

/// The machines that a sequence plays, one each: a plain one and Tycoon's Wheel, with its wheel.
const List<std::string> machines = {"orchard01", "million01"};

/// The visit's offers, with levels about a spin's experience apart so that prizes are booked often, the race's pick
/// game at its third and eighth stops, as the live race has it, and the reward for turning on notifications.
DataNode sequenceTables()
{
    DataNode tables = WholeGameTest::visitTables();
    std::string rewards;
    for (int stop = 1; stop <= 10; ++stop) {
        const char* const kind = stop == 1 ? R"("mystery_gift", "quest_reward_paytable": "")"
            : stop == 3 || stop == 8       ? R"("mini_game", "quest_reward_paytable": "rtr_pick")"
            : stop % 2 == 0                ? R"("coin_reward", "quest_reward_paytable": "rtr_payout")"
                                           : R"("avg_wager_reward", "quest_reward_paytable": "rtr_coins")";
        rewards += std::string(stop == 1 ? "" : ", ") + R"({"milestone": )" + std::to_string(stop)
            + R"(, "quest_reward_type": )" + kind + "}";
    }
    tables.merge(DataNode::parse(R"({"settings": {"race_to_riches": {"data": {"rewards": [)" + rewards + "]}}}}"));
    tables.merge(DataNode::parse(R"({"settings": {"levels": {"max_level": 200, "per_level": 0,
        "first_threshold": 6000, "growth": 1}}, "login": {"irka": {"pn_incentive": {"enabled": "true",
        "pn_incentive_amount": "25000"}}}, "replies": {"pn_incentive_eligible": [{"type": "pn_incentive",
        "eligible": true}]}})"));
    return tables;
}

// Seeded sequences of what a player does: spins, autospins and bonuses, the prizes that the server books with a spin
// collected at once, later or after a restart, purchases (one while a spin is on its way), subscriptions, the daily
// race (its win left across a login), jackpots at a qualifying bet, the notifications reward (a second time from
// another start of the account), rewards, gifts and batches on their way, with broken
// requests or without. At every frame at which nothing is on its way and the game waits for the player, the client's
// credits are the balance it expects, and that is the server's less the prizes still to collect; without broken
// requests, no wager ever finds the two apart.
class MoneyPropertyTest : public WholeGameTest, public testing::WithParamInterface<bool> {
public:
    MoneyPropertyTest()
        : desyncs([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error && containsText(message, "Coins desync detected") && !breaksRequests())
                ADD_FAILURE() << formatText("{0} after {1}{2}", message, lastMove, lastCreditChanges());
        })
    {
        server.overrideTables(sequenceTables());
        afterEachFrame = [this] { checkAtRest(); };
        LogOutput::addListener(desyncs);
    }

    ~MoneyPropertyTest() override { LogOutput::removeListener(desyncs); }

    /// The last changes of the balance, which say which way it went.
    static std::string lastCreditChanges()
    {
        std::string changes;
        const List<PlayerResource::PlayerResourceLog>& log = PlayerResource::changeLog;
        for (int i = std::max(0, log.count() - 16); i < log.count(); ++i) {
            if (log[i].resourceType == PlayerResource::CREDITS)
                changes += formatText("\n  {0} {1} from {2}", log[i].reason, log[i].transaction, log[i].amount);
        }
        return changes;
    }

    static bool breaksRequests() { return GetParam(); }

    /// Nothing on its way or queued, no dialog or task waiting, and the lobby or a machine that would take a spin.
    static bool isAtRest()
    {
        if (Server::waitingForActionsResponse || ServerAction::pendingActionCount() > 0
            || Server::shouldHaveCredits == -1)
            return false;
        // A purchase is paid by the store's back end, and the client hears of it at the end of its flow.
        if (platform::StoreSheet::shown() || EconomyManager::isPurchaseInProgress()
            || NewEconomyManager::isPurchaseInProgress())
            return false;
        if (Loading::isLoading() || Dialog::isShowing() || ToDoList::hasTask() || !SlotsPlayer::instance()
            || !SlotsPlayer::instance()->credits)
            return false;
        if (SlotBaseGame::instance())
            return isMachineIdle();
        return Scenes::currentName() == Glb::LOBBY_SCENE;
    }

    void checkAtRest()
    {
        ++framesPlayed;
        // A booked prize's collect, seen as the credits still to collect fall.
        const int64_t waiting = UncollectedPrizes::waitingCredits();
        if (waiting < waitingBefore) {
            ++prizesCollected;
            prizesCollectedInFlight += Server::waitingForActionsResponse ? 1 : 0;
        }
        waitingBefore = waiting;
        if (!isAtRest())
            return;
        ++framesAtRest;
        const int64_t shown = SlotsPlayer::instance()->credits->amount;
        const int64_t expected = CreditLedger::expected();
        const int64_t held = server.credits() - UncollectedPrizes::waitingCredits();
        if ((shown == expected && expected == held) || ++framesApart > 1)
            return;
        ADD_FAILURE() << formatText("At rest in frame {0} after {1}: shown {2}, expected {3}, the server's {4}{5}",
            Time::frameCount(), lastMove, shown, expected, held, lastCreditChanges());
    }

    void playSequence(unsigned seed, int moveCount)
    {
        SCOPED_TRACE(formatText("sequence {0}", seed));
        std::mt19937 dice(seed);
        useNewDevice();
        // The server's dice and the harness's choice among a bonus's buttons start from the sequence's seed too, so
        // that a sequence that fails plays the same alone.
        server.seed(seed);
        buttonDice.seed(seed);
        machine = machines[static_cast<int>(dice() % machines.count())];
        framesApart = 0;
        waitingBefore = 0;
        lastMove = "the start";
        startToLobby();
        getIntoTheMachine();
        hasTurnedOnNotifications = false;
        for (int i = 0; i < moveCount; ++i) {
            Move move = static_cast<Move>(dice() % moveKinds);
            if (move == Move::BreakTheNextBatch && !breaksRequests())
                move = Move::SpinOnTheServersDice;
            lastMove = nameOf(move);
            ++movesOfKind[static_cast<int>(move)];
            try {
                play(move, dice);
                waitUntilIdle();
            } catch (const Fault& offItsRoad) {
                // A broken request may throw the player off the road; without one, every move must get where it goes.
                if (!breaksRequests())
                    ADD_FAILURE() << "'" << lastMove << "' went wrong: " << offItsRoad.what();
                server.calm();
                getIntoTheMachine();
            }
            ++movesPlayed;
        }
        server.calm();
        lastMove = "the end";
        expectPlayableWithServersBalance();
        ++sequencesPlayed;
        // The long runs take an hour; their log says how far they have got.
        std::printf("sequence %u in %s: %lld frames so far, %lld at rest\n", seed, machine.c_str(),
            static_cast<long long>(framesPlayed), static_cast<long long>(framesAtRest));
        std::fflush(stdout);
    }

    void getIntoTheMachine()
    {
        getBackToLobby();
        openMachine(machine);
        waitUntilIdle();
    }

    /// Spins once the machine takes a spin, as a player waits for the last autospin or a win's count to end; a machine
    /// that never gets there is a fault.
    void spinWhenReady()
    {
        waitForTheSpinButton();
        spin();
    }

    void waitForTheSpinButton() { waitForAChanceToTap("Go/Spin"); }

    /// Waits, as a player would, until the machine takes a spin and the button can be pressed: the last autospins
    /// have ended, a bonus that one of them brought has been played, and a dialog that came after the last move had
    /// ended, such as a level reached by its last reply, has been played or closed.
    void waitForAChanceToTap(const std::string& button)
    {
        const auto isReady = [&] {
            if (Dialog::isShowing() && !Dialog::isAnimating())
                playDialog();
            return isMachineIdle() && isShown(button) && canTap(find(button));
        };
        for (int look = 0; look < 6; ++look) {
            waitUntilIdle();
            if (runUntil(isReady, 5))
                return;
        }
        // What kept the button from a finger says whose fault it is: the player's balance, a dialog, or the game.
        throw Fault(formatText("No chance to tap {0}: idle {1}, credits {2} at a bet of {3}, the dialog '{4}', {5}",
            button, isMachineIdle(), SlotsPlayer::instance()->credits->amount, SpinPanel::betAmount(),
            Dialog::currentTypeKey(), whyCannotTap(find(button))));
    }

    void play(Move move, std::mt19937& dice)
    {
        switch (move) {
        case Move::SpinALoss:
            server.force(machine, "loss");
            spinWhenReady();
            return;
        case Move::SpinOnTheServersDice:
            spinWhenReady();
            return;
        case Move::PlayABonus:
            server.force(machine, firstBonusOf(machine));
            spinWhenReady();
            return;
        case Move::StartAutospins:
            waitForAChanceToTap("Auto/Auto Spin");
            startTenAutospins();
            return;
        case Move::CollectWithABatchOnItsWay:
            return collectWithABatchOnItsWay(dice);
        case Move::LeaveAPrizeAcrossARestart:
            return leaveAPrizeAcrossARestart();
        case Move::TurnOnNotifications:
            // A second time, the account turns them on from another device, which the server pays nothing.
            if (hasTurnedOnNotifications) {
                restart();
                getIntoTheMachine();
            }
            hasTurnedOnNotifications = true;
            // The claim's reply has not come when the next wager checks the balances.
            waitForTheSpinButton();
            NotificationManager::grantIncentiveCoins();
            tap("Go/Spin");
            return;
        case Move::BuyCredits:
            getBackToLobby();
            buyThroughEconomy();
            return getIntoTheMachine();
        case Move::ClaimTheDailyRace:
            return claimTheDailyRaceIfWon();
        case Move::BreakTheNextBatch:
            return breakTheNextBatch(dice);
        case Move::BuyWhileASpinIsOnItsWay:
            return buyWhileASpinIsOnItsWay();
        case Move::SubscribeOrClaimItsCoins:
            return subscribeOrClaimItsCoins();
        case Move::LeaveTheDailyRaceAcrossALogin:
            return leaveTheDailyRaceAcrossALogin();
        case Move::WinAJackpotAtAQualifyingBet:
            return winAJackpotAtAQualifyingBet();
        }
    }

    /// A spin that may reach a level, whose dialog is collected while a batch is held on its way with another action
    /// queued behind it.
    void collectWithABatchOnItsWay(std::mt19937& dice)
    {
        waitForTheSpinButton();
        server.force(machine, "loss");
        tap("Go/Spin");
        waitFor("the spin to end", [] { return isMachineIdle() || (Dialog::isShowing() && !Dialog::isAnimating()); });
        server.disturb({.kind = standin::Disturbance::Kind::Slow,
            .action = "tos_accepted",
            .seconds = 1 + static_cast<double>(dice() % 3)});
        waitsForNetwork = false;
        makeShared<ServerAction>(ActionPriority::IMMEDIATE, "tos_accepted");
        ServerAction::processPendingActions(true);
        makeShared<ServerAction>(ActionPriority::LOW, "tos_accepted");
        if (Dialog::isShowing())
            playDialog();
        waitsForNetwork = true;
    }

    /// Ends the day's race, and collects its prize where the player's bets won it.
    void claimTheDailyRaceIfWon()
    {
        getBackToLobby();
        seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
        server.advanceClock(3600);
        if (runUntil([] { return Dialog::currentTypeKey() == "daily_race_win" && !Dialog::isAnimating(); },
                Glb::PROGRESSIVE_JACKPOT_UPDATE + 5))
            tap("Sizer/Collect");
        getIntoTheMachine();
    }

    /// Spins until the server books a prize, and starts the game again with its dialog open.
    void leaveAPrizeAcrossARestart()
    {
        for (int step = 0; step < 12 && UncollectedPrizes::waitingCredits() == 0; ++step) {
            waitFor("the machine or a dialog", [] { return isMachineIdle() || Dialog::isShowing(); });
            // A dialog of no prize, such as a machine's unlock, is closed as a player would.
            if (Dialog::isShowing()) {
                playDialog();
                continue;
            }
            // Nothing is booked yet, so a dialog that comes meanwhile holds no prize to leave.
            waitForTheSpinButton();
            server.force(machine, "loss");
            tap("Go/Spin");
            waitFor("the spin to end", [] { return isMachineIdle() || Dialog::isShowing(); });
            settle();
        }
        prizesLeftAcrossARestart += UncollectedPrizes::waitingCredits() > 0 ? 1 : 0;
        restart();
        getIntoTheMachine();
    }

    /// A purchase granted while a spin is held on its way, so that its announcement rides on the spin's reply with the
    /// total from before the wager.
    void buyWhileASpinIsOnItsWay()
    {
        waitForTheSpinButton();
        casino::buyWhileASpinIsOnItsWay(*this, machine);
    }

    /// Subscribes from the club's center, over whatever prize the server has booked, or claims the day's coins there.
    void subscribeOrClaimItsCoins()
    {
        waitForAChanceToTap("Right/Club");
        tap("Right/Club");
        waitFor("the subscription center", [] { return Dialog::currentTypeKey() == "subscription_center"; });
        seconds(1);
        const Shared<SubscriptionEvent> drip = SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP);
        if (!SubscriptionManager::isSubscriber()) {
            tap("Sizer/NonSubscriber/Buy");
            waitFor("the store's sheet", [] { return isShown("Sheet/Buy"); });
            tap("Sheet/Buy");
            waitFor("the thank-you panel", [] { return isShown("Sizer/ThankYou/Continue"); });
            seconds(2);
            tap("Sizer/ThankYou/Continue");
            seconds(5);
        } else if (drip && drip->canCollect() && isShown("CoinDrip/Active/Collect")) {
            tap("CoinDrip/Active/Collect");
            waitFor("the claim's reply", [&] { return !drip->isAwaitingClaim; });
            seconds(3);
        }
        tap("Sizer/Close");
        waitFor("the center to close", [] { return Dialog::currentTypeKey() != "subscription_center"; });
    }

    /// Ends the day's race, leaves the win's dialog open as the game stops, and collects the win that the next login
    /// tells of again.
    void leaveTheDailyRaceAcrossALogin()
    {
        getBackToLobby();
        seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
        server.advanceClock(3600);
        const auto isWinShown = [] { return Dialog::currentTypeKey() == "daily_race_win" && !Dialog::isAnimating(); };
        if (runUntil(isWinShown, Glb::PROGRESSIVE_JACKPOT_UPDATE + 5)) {
            ++raceWinsLeftAcrossALogin;
            restart();
            if (runUntil(isWinShown, 30))
                tap("Sizer/Collect");
            else
                ADD_FAILURE() << "The win left open is not told again at the login.";
        }
        getIntoTheMachine();
    }

    /// Tycoon's Wheel's smallest jackpot, won at the first bet that plays for it.
    void winAJackpotAtAQualifyingBet()
    {
        if (machine != "million01")
            return spinWhenReady();
        waitForTheSpinButton();
        int raised = 0;
        for (; raised < 12 && SpinPanel::betAmount() < jackpotsLeastBet; ++raised) {
            tap("Bet Up");
            frames(2);
        }
        if (SpinPanel::betAmount() >= jackpotsLeastBet)
            ++jackpotsAtAQualifyingBet;
        server.force(machine, "million01_minor");
        spinWhenReady();
        waitForTheSpinButton();
        for (int i = 0; i < raised; ++i) {
            tap("Bet Down");
            frames(2);
        }
    }

    /// The next batch's request is lost on its way back, answered with a server's fault, or answered with nonsense.
    void breakTheNextBatch(std::mt19937& dice)
    {
        using Kind = standin::Disturbance::Kind;
        const Kind kinds[] = {Kind::LoseReply, Kind::Fail, Kind::Garble};
        server.disturb({.kind = kinds[dice() % 3], .path = "game.php", .status = 500});
        spinWhenReady();
    }

    std::string machine;
    std::string lastMove;
    int sequencesPlayed = 0;
    int movesPlayed = 0;
    int64_t framesPlayed = 0;
    int64_t framesAtRest = 0;
    int framesApart = 0;
    int64_t waitingBefore = 0;
    int prizesCollected = 0;
    int prizesCollectedInFlight = 0;
    int prizesLeftAcrossARestart = 0;
    int movesOfKind[moveKinds] = {};
    int raceWinsLeftAcrossALogin = 0;
    int jackpotsAtAQualifyingBet = 0;
    bool hasTurnedOnNotifications = false;
    /// The least bet at which the live jackpots are played for.
    static constexpr int64_t jackpotsLeastBet = 3000;
    LogOutput::Listener desyncs;
};

TEST_P(MoneyPropertyTest, AtEveryFrameAtRestTheClientsCreditsAreTheServers)
{
    const bool isLong = isLongRun();
    // A long run may be shared among processes, each its own first seed and count of sequences.
    const char* const count = std::getenv("CASINO_MONEY_SEQUENCES");
    const int sequences = count ? std::atoi(count) : isLong ? 60 : 2;
    const int moves = isLong ? 40 : 10;
    const unsigned firstSeed = std::getenv("CASINO_MONEY_SEED") ? std::atoi(std::getenv("CASINO_MONEY_SEED")) : 1;
    for (int i = 0; i < sequences; ++i)
        playSequence(firstSeed + i + (breaksRequests() ? 1000 : 0), moves);
    if (!breaksRequests())
        EXPECT_EQ(timesLogged("Coins desync detected"), 0);
    EXPECT_GT(framesAtRest, 0);
    std::printf("%s: %d sequences, %d moves, %lld frames, %lld of them at rest and checked; %d booked prizes collected "
                "or left across a restart, %d of them with a batch on its way, %d left open across a restart; %d race "
                "wins left across a login, %d jackpots at a qualifying bet\n",
        breaksRequests() ? "with broken requests" : "without faults", sequencesPlayed, movesPlayed,
        static_cast<long long>(framesPlayed), static_cast<long long>(framesAtRest), prizesCollected,
        prizesCollectedInFlight, prizesLeftAcrossARestart, raceWinsLeftAcrossALogin, jackpotsAtAQualifyingBet);
    for (int kind = 0; kind < moveKinds; ++kind)
        std::printf("  %s: %d\n", nameOf(static_cast<Move>(kind)).c_str(), movesOfKind[kind]);
    std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Whole, MoneyPropertyTest, testing::Bool(),
    [](const auto& info) { return info.param ? "broken_requests" : "sound_requests"; });

} // namespace
} // namespace casino
