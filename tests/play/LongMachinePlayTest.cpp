#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "bonus/picking/PickingGameBase.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "lobby/data/GameExperience.h"
#include "media/audio/Audio.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/WholeGameTest.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace casino {

namespace {

/// One machine played for a long while as a restless player would: forced bonuses and big wins, runs of autospin, and
/// stops slammed at any moment, with the balance checked against the server's after every spin. The suite plays a
/// short run; CASINO_LONG_PLAY_SPINS asks for more.
class RestlessPlayTest : public GameTest {
public:
    void TearDown() override
    {
        noteWarnings("the end");
        EXPECT_TRUE(warnings.empty()) << "Logged in play:\n" << warnings;
        GameTest::TearDown();
    }

    /// Keeps what was logged, with the play that logged it.
    void noteWarnings(const std::string& play)
    {
        if (const std::string logged = log.take(); !logged.empty())
            warnings += play + ":\n" + logged;
    }

    void expectCreditsAgree(int spin)
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits()) << "after spin " << spin;
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    /// Slams the reels after a random wait, in the base game or in free spins. The stop button also ends an
    /// autospin, so during one the reels are slammed as a tap on them would.
    void slamAfterAWhile(std::mt19937& dice, bool isAutospin)
    {
        frames(static_cast<int>(dice() % 60));
        if (isAutospin) {
            if (const Ref<ReelGame> game = ReelGame::activeGame(); game && game->engine)
                game->engine->slamStop();
        } else if (SpinPanel::instance()) {
            SpinPanel::instance()->clickStop();
        }
    }

    LogRecorder log;
    std::string warnings;
};

class LongMachinePlayTest : public RestlessPlayTest, public testing::WithParamInterface<std::string> {
public:
    /// One spin or one run of autospins, with what was forced for it.
    void playOnce(const std::string& key, int spin, bool hasBonus, std::mt19937& dice);
};

int spinsAsked()
{
    const char* asked = std::getenv("CASINO_LONG_PLAY_SPINS");
    return asked ? std::atoi(asked) : 40;
}

TEST_P(LongMachinePlayTest, KeepsTheServersBalanceWithBonusesAutospinAndSlamStops)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const bool hasBonus = !record->get("bonuses").items().empty();
    std::mt19937 dice(11);
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    startToLobby();
    server.setCredits(1'000'000'000'000);
    restartEngine();
    startToLobby();
    openMachine(key);
    waitUntilIdle();

    const int spins = spinsAsked();
    for (int spin = 1; spin <= spins && !HasFailure(); ++spin) {
        // What fails to end is known by the play that started it.
        const std::string play = "spin " + std::to_string(spin);
        try {
            playOnce(key, spin, hasBonus, dice);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << play << ": " << fault.what();
            throw;
        }
        if (spin % 250 == 0) {
            std::printf("%s: %d spins\n", key.c_str(), spin);
            std::fflush(stdout);
        }
    }
}

void LongMachinePlayTest::playOnce(const std::string& key, int spin, bool hasBonus, std::mt19937& dice)
{
    if (spin % 8 == 0 && hasBonus)
        server.force(key, WholeGameTest::firstBonusOf(key));
    else if (spin % 8 == 3)
        server.force(key, "big_win");
    if (spin % 12 == 6) {
        const int spinsBefore = GameExperience::totalSpinCount;
        startTenAutospins();
        for (int i = 0; i < 6; ++i)
            slamAfterAWhile(dice, true);
        waitUntilIdle();
        EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10) << "after spin " << spin;
        noteWarnings("spin " + std::to_string(spin) + ", autospin");
    } else {
        tap("Go/Spin");
        const bool isSlammed = dice() % 3 == 0;
        if (isSlammed)
            slamAfterAWhile(dice, false);
        waitUntilIdle();
        noteWarnings("spin " + std::to_string(spin) + (isSlammed ? ", slammed" : ""));
    }
    expectCreditsAgree(spin);
}

INSTANTIATE_TEST_SUITE_P(Machines, LongMachinePlayTest,
    testing::Values("glacier01", "lagoon01", "tide01", "qorvex01", "gen18", "vault01", "moon01", "grotto01", "dodura01",
        "marquee01", "locks01", "grandma01", "ruru02", "duzurudu01", "wow06", "gen05", "wow05", "zom01", "ted01",
        "zezadeveri01", "ruru01", "gen10", "comet01", "bev01"),
    [](const auto& info) { return info.param; });

TEST_F(RestlessPlayTest, APickBoardOffersEachOfItsPicksInTurnWhenEveryTapTakesTwoFrames)
{
    startToLobby();
    openMachine("vault01");
    waitUntilIdle();
    server.force("vault01", "vault01_challenge");
    tap("Go/Spin");
    waitFor("the board", [this] { return ChallengeGame::instance().as<PickingGameBase>() && bonusButton(); });
    seconds(1);
    // A board whose unpicked safes all lie among the buttons that were never offered could not be finished.
    std::set<std::string> offered;
    for (int i = 0; i < 120; ++i) {
        if (const Ref<SceneObject> button = bonusButton())
            offered.insert(button->path());
        frames(2);
    }
    EXPECT_EQ(offered.size(), 12U);
    waitUntilIdle();
    noteWarnings("the pick");
    expectCreditsAgree(1);
}

TEST_F(RestlessPlayTest, ATugOfWarJackpotWonUnderSlamStopsOrAutospinPlaysAndPaysAndTheAutospinsGoOn)
{
    startToLobby();
    openMachine("viking01");
    waitUntilIdle();
    std::mt19937 dice(5);
    for (int slam = 0; slam < 3; ++slam) {
        server.force("viking01", "viking01_tug_of_war");
        tap("Go/Spin");
        slamAfterAWhile(dice, false);
        waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
        // A stop tapped while the board is up neither skips it nor starts a spin.
        slamAfterAWhile(dice, false);
        EXPECT_TRUE(isShown("Jackpot/Screen/Round0"));
        waitUntilIdle();
        noteWarnings("slammed jackpot " + std::to_string(slam));
        expectCreditsAgree(slam);
    }

    const int spinsBefore = GameExperience::totalSpinCount;
    server.force("viking01", "viking01_tug_of_war");
    startTenAutospins();
    waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
    const int spinsAtTheBoard = GameExperience::totalSpinCount;
    for (int i = 0; i < 3; ++i)
        slamAfterAWhile(dice, true);
    EXPECT_EQ(GameExperience::totalSpinCount, spinsAtTheBoard) << "no autospin starts under the board";
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    noteWarnings("autospin");
    expectCreditsAgree(4);
}

TEST_F(RestlessPlayTest, AWinThatTakesMinutesToCountIsTappedShortAsAPlayerWould)
{
    startToLobby();
    openMachine("ani04");
    waitUntilIdle();
    // Each bet won counts for a while, as a win of a thousand bets does over twelve minutes.
    const float usual = std::exchange(Glb::ROLLUP_MULTIPLIER, 100.0f);
    server.force("ani04", "big_win");
    spin();
    Glb::ROLLUP_MULTIPLIER = usual;
    noteWarnings("the big win");
    expectCreditsAgree(1);
}

/// Free spins that fall in mid-cascade, under a big win or not: the cascade waits for them, and every step after them
/// is played and paid.
class CascadeBonusPlayTest : public RestlessPlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(CascadeBonusPlayTest, FreeSpinsWonAtAStepLetTheRestOfTheCascadePlayAndPay)
{
    const std::string key = GetParam();
    startToLobby();
    openMachine(key);
    waitUntilIdle();
    for (int i = 0; i < 4 && !HasFailure(); ++i) {
        server.force(key, "tumble");
        server.force(key, WholeGameTest::firstBonusOf(key));
        if (i % 2 == 1)
            server.force(key, "big_win");
        spin();
        noteWarnings("cascade " + std::to_string(i + 1));
        expectCreditsAgree(i);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, CascadeBonusPlayTest, testing::Values("glacier01", "qorvex01", "quarry01"),
    [](const auto& info) { return info.param; });

TEST_F(RestlessPlayTest, AnEngineCascadeOfTwoStepsStopsThreeTimesAndOnlyTheThirdEndsItsBigWin)
{
    // The stops are watched until the machine is idle, which no level-up's dialog should hold up.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"first_threshold": 1000000000}}})"));
    startToLobby();
    openMachine("glacier01");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    bool isSeen = false;
    for (int attempt = 0; attempt < 40 && !isSeen && !HasFailure(); ++attempt) {
        server.force("glacier01", "tumble");
        server.force("glacier01", "big_win");
        tap("Go/Spin");
        waitFor("the outcome", [&] { return game->outcome && !game->engine->isStopped(); });
        if (game->outcome->getTumbleOutcomes().count() != 2) {
            waitUntilIdle();
            continue;
        }
        // Each stop is seen as the frame in which the engine comes to rest. A step can bring the free spins in, whose
        // summary the player collects before the cascade goes on.
        List<bool> isBigWinUpAtStop;
        bool wasStopped = false;
        bool isOver = false;
        do {
            if (isOver) {
                tap("Sizer/Collect");
                waitFor("the summary to close", [] { return !isShown("Sizer/Collect"); });
            }
            isOver = runUntil(
                [&] {
                    const bool isStopped = game->engine->isStopped();
                    if (isStopped && !wasStopped)
                        isBigWinUpAtStop.push_back(static_cast<bool>(game->bigWinSceneObject));
                    wasStopped = isStopped;
                    return (isMachineIdle() && !Dialog::isShowing()) || isShown("Sizer/Collect");
                },
                120);
        } while (isOver && isShown("Sizer/Collect"));
        ASSERT_TRUE(isOver);
        expectCreditsAgree(attempt);
        ASSERT_EQ(isBigWinUpAtStop.count(), 3) << "the spin's own stop and one for each step";
        EXPECT_FALSE(game->bigWinSceneObject);
        if (!isBigWinUpAtStop[1])
            continue;
        // Up by the second stop, the big win lasts into the third, whose evaluation takes it down.
        EXPECT_TRUE(isBigWinUpAtStop[2]);
        isSeen = true;
    }
    EXPECT_TRUE(isSeen) << "no cascade of two steps brought a big win before its last step";
}

TEST_F(RestlessPlayTest, AMegaBlockShowsItsOneSymbolOverAllItsCells)
{
    startToLobby();
    openMachine("gen18");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    for (int i = 0; i < 3; ++i) {
        server.force("gen18", "mega_reels");
        tap("Go/Spin");
        waitFor("the stop", [&] { return game->outcome && game->engine->isStopped(); });
        ASSERT_FALSE(game->outcome->getMegaReels().empty());
        if (i == 0) {
            seconds(0.5);
            screenshot("mega_block.png");
        }
        // A cell that shows other than the server's is warned of as the reels stop.
        waitUntilIdle();
        noteWarnings("block " + std::to_string(i + 1));
        expectCreditsAgree(i);
    }
}

TEST_F(RestlessPlayTest, ASpinThatAnticipatesABonusItDoesNotBringEndsOnTheLastCellsOwnSound)
{
    startToLobby();
    openMachine("gen18");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    SlotGameData::find("gen18")->soundMap.set("independent_reel_kill_bonus", "reel_stop1");
    const std::string killSound = Audio::soundMap("independent_reel_kill_bonus");
    ASSERT_EQ(killSound, "reel_stop1");
    bool isSeen = false;
    for (int attempt = 0; attempt < 40 && !isSeen && !HasFailure(); ++attempt) {
        tap("Go/Spin");
        waitFor("the outcome", [&] { return game->outcome && !game->engine->isStopped(); });
        const bool isAnticipatedMiss = !game->outcome->getAnticipationSounds().empty() && !game->outcome->isBonus();
        const Shared<SlotReel> lastCell = game->engine->getSlotReelAt(4, 2, 0);
        ASSERT_TRUE(lastCell);
        bool isStoppedWithSound = false;
        waitFor("the stop", [&] {
            if (lastCell->isStopped() && !isStoppedWithSound)
                isStoppedWithSound = lastCell->reelStopSoundOverride == killSound;
            return game->engine->isStopped();
        });
        waitUntilIdle();
        expectCreditsAgree(attempt);
        EXPECT_EQ(isStoppedWithSound, isAnticipatedMiss) << "spin " << attempt;
        isSeen = isAnticipatedMiss;
    }
    EXPECT_TRUE(isSeen) << "no spin anticipated a bonus that it did not bring";
}

/// Watches, frame by frame, the payout that a bonus of the spin hands over and what the winnings label shows while
/// that payout stands.
class LayeredBonusesPlayTest : public RestlessPlayTest, public testing::WithParamInterface<std::array<std::string, 3>> {
protected:
    bool showsOwnBonus() override
    {
        const int64_t payout = BonusGameManager::instance()->finalPayout;
        if (payout > 0 && (payouts.empty() || payouts.back() != payout)) {
            payouts.push_back(payout);
            labelsWhilePaid.push_back({});
        }
        if (payout > 0) {
            const std::string label = SpinPanel::instance()->winningsAmountLabel->text();
            if (labelsWhilePaid.back().empty() || labelsWhilePaid.back().back() != label)
                labelsWhilePaid.back().push_back(label);
        }
        return false;
    }

    List<int64_t> payouts;
    List<List<std::string>> labelsWhilePaid;
};

TEST_P(LayeredBonusesPlayTest, BothGamesPlainCreditBonusesOfOneSpinArePaidInTurnWithTheFirstsPayShownBeforeTheSecond)
{
    const auto& [key, first, second] = GetParam();
    startToLobby();
    openMachine(key);
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    for (int i = 0; i < 2 && !HasFailure(); ++i) {
        payouts.clear();
        labelsWhilePaid.clear();
        server.force(key, first);
        server.force(key, second);
        spin();
        noteWarnings("spin " + std::to_string(i + 1));
        List<Shared<SlotOutcome>> bonuses;
        for (const Shared<SlotOutcome>& layerOutcome : game->outcome->getReevaluationSubOutcomesByLayer()) {
            if (layerOutcome->isBonus())
                bonuses.push_back(layerOutcome);
        }
        ASSERT_EQ(bonuses.count(), 2) << "a bonus in each game";
        // The first bonus hands its payout over and shows it before the second is played over it.
        ASSERT_FALSE(payouts.empty());
        const int64_t firstPaid = bonuses[0]->winAmount * game->relativeMultiplier();
        EXPECT_EQ(payouts[0], firstPaid);
        EXPECT_TRUE(labelsWhilePaid[0].contains(CreditsEconomy::convertCredits(firstPaid, true)))
            << "the label showed: " << testing::PrintToString(labelsWhilePaid[0]);
        // Both are paid: the balance is the server's.
        expectCreditsAgree(i);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, LayeredBonusesPlayTest,
    testing::Values(std::array<std::string, 3>{"dodura01", "dodura01_oasis", "dodura01_tomb"},
        std::array<std::string, 3>{"gwtw01", "gwtw01_left_barn", "gwtw01_right_barn"}),
    [](const auto& info) { return info.param[0]; });

TEST_F(RestlessPlayTest, APlopSpinsCascadeHangsOffItsOwnOutcomeAndLetsTheSpinBeforeGo)
{
    // The farm with its free spins alone, on the strips that this walk was written for.
    constexpr const char* RECORD = "machines/qorvex01/machine";
    const DataNode original = *Resources::data(RECORD);
    DataNode record = original;
    DataNode freeSpins = DataNode::array();
    for (const DataNode& bonus : original["bonuses"].items()) {
        if (bonus["type"].asString() == "free_spins")
            freeSpins.push(bonus);
    }
    record["bonuses"] = freeSpins;
    Resources::put(RECORD, record);
    server.overrideTables(DataNode::object({{"machines", DataNode::object({{"qorvex01", record}})}}));
    startToLobby();
    openMachine("qorvex01");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // A spin's outcome and its steps live no longer than into the spin after next: a step that hung off an
    // earlier spin's outcome would keep that alive.
    List<Ref<SlotOutcome>> spinsOwn;
    for (int i = 0; i < 4 && !HasFailure(); ++i) {
        server.force("qorvex01", "tumble");
        tap("Go/Spin");
        waitFor("the outcome", [&] { return game->outcome && !game->engine->isStopped(); });
        spinsOwn.push_back(Ref<SlotOutcome>(game->outcome));
        waitUntilIdle();
        noteWarnings("spin " + std::to_string(i + 1));
        expectCreditsAgree(i);
        if (i >= 2)
            EXPECT_FALSE(spinsOwn[i - 2]) << "spin " << i - 1 << "'s outcome is still held after spin " << i + 1;
    }
    Resources::put(RECORD, original);
}

/// Watches, frame by frame, which symbol each cell of a plop machine takes in its cascade.
class TallPlopPlayTest : public RestlessPlayTest {
protected:
    static constexpr const char* RECORD = "machines/qorvex01/machine";

    void TearDown() override
    {
        Resources::put(RECORD, original);
        RestlessPlayTest::TearDown();
    }

    bool showsOwnBonus() override
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        // The watch begins with the first step, once the stop's own plop-in is over.
        if (!isWatching || !game || !game->currentlyTumbling)
            return false;
        const auto& reels = game->engine->getReelArray();
        shown.resize(reels.count());
        refills.resize(reels.count());
        for (int reel = 0; reel < reels.count(); ++reel) {
            const auto& symbols = reels[reel]->visibleSymbols;
            shown[reel].resize(symbols.count());
            // Top row first, as the cells of a reel are refilled.
            for (int row = symbols.count() - 1; row >= 0; --row) {
                const Shared<SlotSymbol>& symbol = symbols[symbols.count() - 1 - row];
                const Ref<SymbolAnimator> animator = symbol->animator();
                if (!animator || animator == shown[reel][row])
                    continue;
                if (shown[reel][row].isSet())
                    refills[reel].push_back(symbol->serverName());
                shown[reel][row] = animator;
            }
        }
        return false;
    }

    const DataNode original = *Resources::data(RECORD);
    bool isWatching = false;
    List<List<Ref<SymbolAnimator>>> shown;
    List<List<std::string>> refills;
};

TEST_F(TallPlopPlayTest, OnReelsTallerThanThreeRowsThePlopRefillTakesTheStripAboveTheWindow)
{
    constexpr int ROWS = 4;
    DataNode record = original;
    record["grid"]["rows"] = ROWS;
    // The plain plop games: the farm's own grow its animals in place between the refills.
    record["classes"]["base_game"] = "PlopSlotBaseGame";
    record["classes"]["free_spins"] = "PlopFreeSpinGame";
    record.remove("scenes");
    Resources::put(RECORD, record);
    server.overrideTables(DataNode::object({{"machines", DataNode::object({{"qorvex01", record}})}}));
    startToLobby();
    openMachine("qorvex01");
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    int refilled = 0;
    for (int i = 0; i < 4 && !HasFailure(); ++i) {
        server.force("qorvex01", "tumble");
        shown.clear();
        refills.clear();
        isWatching = true;
        spin();
        isWatching = false;
        noteWarnings("spin " + std::to_string(i + 1));
        expectCreditsAgree(i);
        const auto& reels = game->engine->getReelArray();
        for (int reel = 0; reel < refills.count(); ++reel) {
            ASSERT_EQ(reels[reel]->visibleSymbols.count(), ROWS);
            for (int k = 0; k < refills[reel].count(); ++k) {
                ++refilled;
                // The refills of a reel take its strip above the window in turn, as the server gives them.
                EXPECT_EQ(
                    refills[reel][k], SlotSymbol::getServerNameFromName(reels[reel]->getSpecificSymbolName(ROWS + k)))
                    << "spin " << i + 1 << ", reel " << reel << ", refill " << k + 1;
            }
        }
    }
    EXPECT_GT(refilled, 0);
}

TEST_F(RestlessPlayTest, AmassingRespinsLeaveNoMajorOnTheStripsForTheNextSpins)
{
    startToLobby();
    openMachine("lagoon01");
    waitUntilIdle();
    for (int i = 0; i < 4; ++i) {
        server.force("lagoon01", "amassing_respins");
        spin();
        noteWarnings("respins " + std::to_string(i + 1));
        spin();
        noteWarnings("the spin after respins " + std::to_string(i + 1));
        expectCreditsAgree(i);
    }
}

} // namespace

} // namespace casino
