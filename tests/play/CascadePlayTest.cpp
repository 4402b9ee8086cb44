/*
 * Plays the machines whose winning symbols vanish and are replaced within the same spin, and
 * checks that the whole chain of steps is paid. Most tests force an outcome, tap Spin, watch a
 * stage of the cascade through the live TumbleSlotBaseGame or the scene, then wait for idle before
 * they compare credits. The comparison needs that order, since a cascade still under way has not
 * paid all its steps. Later tests mix the cascade with big wins, slam stops, autospins and free
 * spins, which can begin in the middle of a step. The last one watches the board fill as a machine
 * opens.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, WinnersTumbleAwayAndEveryStepIsPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 15; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        // Free spins count as well, since they can come in while the wait runs.
        waitFor("the wins", [&] { return game->currentlyTumbling || FreeSpinGame::instance(); });
        // Only the first of the 15 rounds is followed stage by stage for its pictures; the others
        // just have to pay correctly.
        if (i == 0) {
            screenshot("tumble_won.png");
            waitFor("the refill", [&] { return game->outcome->getTumbleOutcomes().empty(); });
            screenshot("tumble_gaps.png");
            waitFor("the last step", [&] { return !game->currentlyTumbling; });
            screenshot("tumble_refilled.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, ARefillKeepsWhatFellBelowTheCellItLeftAndLeavesNoCellEmpty)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    server.force("quarry01", "quarry01_tumble");
    tap("Go/Spin");
    waitFor("a symbol to fall into a winner's place", [&] { return !game->fallenSymbols.empty(); });
    waitFor("the refill to fill every cell", [&] {
        // A column is full only when no cell is flagged empty and each entry has a symbol with an
        // animator. The flags alone would not show a symbol that is still missing its picture.
        for (int reel = 0; reel < game->visibleSymbolClone.count(); ++reel) {
            const auto& column = game->visibleSymbolClone[reel];
            if (game->nowEmptySymbolPositions[reel].contains(true)
                || std::ranges::any_of(column, [](const auto& symbol) { return !symbol || !symbol->animator(); }))
                return false;
        }
        return true;
    });
    // Asserted again after the wait, because with an empty map the loop below would check nothing
    // and still pass.
    ASSERT_FALSE(game->fallenSymbols.empty()) << "The step is still going.";
    for (const auto& [cell, symbol] : game->fallenSymbols) {
        const auto& column = game->visibleSymbolClone[cell.first];
        // When the symbol is missing, `find` gives the end, so the index equals the column's count
        // and the next assertion catches it.
        const auto landedAt = std::ranges::find(column, symbol) - column.begin();
        ASSERT_LT(landedAt, column.count()) << "A symbol that fell stays on the screen.";
        // The key holds the reel and the index the symbol left: one that left index 1 has to be
        // found at index 2 or later.
        EXPECT_GT(landedAt, cell.second) << "Lists are top first, so a symbol that fell lies at a later index.";
    }
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ClearingTheReelsTakesEverySymbolAwayAtOnceAndSpins)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    // Holds the scene objects themselves, so that they can still be asked about after the reels
    // have let go of their symbols.
    List<Ref<SceneObject>> shown;
    for (const auto& column : game->visibleSymbolClone) {
        for (const auto& symbol : column)
            shown.push_back(symbol->animator()->sceneObject());
    }
    ASSERT_FALSE(shown.empty());
    // The count is static and may not start at zero, so only its growth is compared.
    const int spinsBefore = GameExperience::totalSpinCount;
    // Starts the routine without a tap on Spin. The routine has to begin the spin itself, which
    // the count below confirms.
    game->StartCoroutine(game->removeSymbolsAndSpin());
    frames(3);
    // A Ref whose object is gone tests false, so three frames later none of the old symbols may
    // remain.
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& object) { return bool(object); }));
    EXPECT_FALSE(SpinPanel::instance()->stopButton->isClickable()) << "Outside autospin the spin cannot be stopped.";
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 1);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FrostHidesTheWinnersReelByReelAndTheRestBounceDown)
{
    enter("glacier01");
    server.force("glacier01", "glacier01_tumble");
    tap("Go/Spin");
    waitFor("the frost over the winners", [] { return isShown("Frost"); });
    // Lets the frost build up a little before the picture is taken.
    seconds(0.3);
    screenshot("tumble_frost.png");
    waitFor("the winners to go", [] { return !isShown("Frost"); });
    screenshot("tumble_bounce.png");
    waitUntilIdle();
    expectCreditsAgree();
}

/// Every shown badge of the phantom's doubled cells below `object`.
void addShownBadges(const Ref<SceneObject>& object, List<Ref<SceneObject>>& badges)
{
    // Nothing below an inactive object shows, so the whole branch is skipped.
    if (!object->isActive())
        return;
    if (object->name().starts_with("Badge"))
        badges.push_back(object);
    // Children are searched even under a badge, because the name match does not end the descent.
    for (const Ref<SceneObject>& child : object->children())
        addShownBadges(child, badges);
}

// A doubled cell's badge stands in its upper corner, clear of the WILD that a wild's picture carries along its foot.
TEST_F(MachinePlayTest, ThePhantomMarksTheCellsThatDoubleTheCascadesWinsWhileTheGloveShows)
{
    enter("com06");
    // A run of free spins may show no badge, so up to four are played, and the loop ends after the
    // first that does.
    bool hasSeenBadge = false;
    for (int round = 0; round < 4 && !hasSeenBadge; ++round) {
        server.force("com06", "com06_freespin");
        tap("Go/Spin");
        // The free spins stand behind the knife thrower's targets.
        waitFor("the portal", [this] { return canTap(find("Buttons/Button0")); }, 30);
        seconds(3);
        tap("Buttons/Button0");
        waitFor(
            "the end of the free spins",
            [&] {
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                // Checked inside the wait, since the badges are gone once the free spins have
                // ended. The flag is set first, so the pictures and positions are taken only once.
                if (!hasSeenBadge && isShown("Badge")) {
                    hasSeenBadge = true;
                    List<Ref<SceneObject>> badges;
                    for (const Ref<SceneObject>& root : Scenes::roots())
                        addShownBadges(root, badges);
                    seconds(0.6);
                    screenshot("tumble_badges.png");
                    EXPECT_FALSE(badges.empty());
                    for (const Ref<SceneObject>& badge : badges) {
                        // Compared with the parent's position, which stands for the middle of the
                        // cell.
                        EXPECT_GT(badge->transform()->position().y, badge->transform()->parent()->position().y)
                            << "the badge stands over the top half of its cell";
                    }
                }
                // A count of zero means the end only once the free spins have started.
                return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
            },
            400);
        waitUntilIdle();
        EXPECT_FALSE(isShown("Badge")) << "the badges go with the free spins";
        expectCreditsAgree();
    }
    // Without this the test would pass although no badge had ever been looked at.
    EXPECT_TRUE(hasSeenBadge);
}

TEST_F(MachinePlayTest, ACascadeKeepsOneBigWinUpUntilItsLastStepHasPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    // Set only when a step is seen running under a big win. Up to six spins are tried, since a big
    // win need not have further steps beneath it.
    bool sawStepsUnderTheBigWin = false;
    for (int i = 0; i < 6 && !sawStepsUnderTheBigWin; ++i) {
        server.force("quarry01", "big_win");
        tap("Go/Spin");
        // A refill can bring the free spins in, and a big win can stand on what they pay: the player collects
        // their summary and the cascade, with its big win, goes on.
        const auto isSettled = [&] { return game->isBigWinShown || (!game->isGameBusy() && !game->isSpinBlocked()); };
        // Waits for whichever comes first: a big win, a spin that has ended without one, or a
        // summary that needs a tap before the cascade can go on.
        waitFor("the big win, or a summary", [&] { return isSettled() || isShown("Sizer/Collect"); }, 300);
        if (isShown("Sizer/Collect")) {
            // The summary has interrupted the cascade, not ended it.
            EXPECT_TRUE(game->currentlyTumbling);
            tap("Sizer/Collect");
            waitFor("the big win after the free spins", isSettled);
        }
        // Stops on a failure too, so that a big win that never closes does not repeat the same
        // failed check without end.
        while (game->isBigWinShown && !HasFailure()) {
            if (game->currentlyTumbling && !sawStepsUnderTheBigWin) {
                sawStepsUnderTheBigWin = true;
                seconds(0.5);
                screenshot("tumble_big_win.png");
            }
            // Asked on each pass while the big win is up, so a later step that added a second
            // effect, or replaced the first too late, would be caught.
            EXPECT_EQ(game->sceneObject()->componentsInChildren<BigWinEffect>().count(), 1);
            // Free spins can also come in under the big win, and their summary has to be collected
            // for the cascade to go on.
            if (isShown("Sizer/Collect") && canTap(find("Sizer/Collect")))
                tap("Sizer/Collect");
            frames(10);
        }
        waitUntilIdle();
        EXPECT_FALSE(game->bigWinSceneObject);
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawStepsUnderTheBigWin);
    // An ordinary spin afterwards shows that the machine still plays and pays.
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ACascadeIsPaidInFullUnderSlamStopsAndAutospin)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 4; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        // Moves the stop to a later moment in each round: after 10, 35, 60 and 85 frames.
        frames(10 + 25 * i);
        SpinPanel::instance()->clickStop();
        waitUntilIdle();
        EXPECT_FALSE(game->currentlyTumbling);
        expectCreditsAgree();
    }

    // Noted after the four single spins, so that the difference counts the autospins alone.
    // Cascade steps must not add to it: ten autospins give ten, however many steps they hold.
    const int spinsBefore = GameExperience::totalSpinCount;
    server.force("quarry01", "quarry01_tumble");
    startTenAutospins();
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FreeSpinsThatFallInMidCascadeHoldItUntilTheyArePaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    server.force("quarry01", "quarry01_tumble");
    // Both outcomes are forced before a single tap, so the free spins arrive in the cascade that
    // the first one starts.
    server.force("quarry01", "quarry01_free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    // The base game's cascade is still open while the free spins play, and its outcome holds the
    // bonus. It ends only after the summary is collected.
    EXPECT_TRUE(game->currentlyTumbling);
    EXPECT_TRUE(game->outcome->isBonus());
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    seconds(1);
    screenshot("tumble_after_bonus.png");
    waitUntilIdle();
    EXPECT_FALSE(game->currentlyTumbling);
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, EachFreeSpinOfACascadeIsPaidAndTheLastOneCannotBeStopped)
{
    enter("quarry01");
    server.force("quarry01", "quarry01_free_spins");
    server.force("quarry01", "quarry01_free_tumble");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    // Held across the loop and tested before each use, because the free spins can end while a wait
    // is running.
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    const Ref<ImageButton> stop = SpinPanel::instance()->stopButton;
    ASSERT_TRUE(stop);
    // The stop is judged once the pre-spin has handed over to the reels, which then spin until the reply is in.
    int spinsSeen = 0;
    bool wasLastSeen = false;
    // Each pass covers one free spin: wait for its reels to turn, judge the stop button, then wait
    // for them to rest so that the same spin is not counted twice.
    while (freeSpins && !isShown("Sizer/Collect")) {
        waitFor(
            "a free spin's reels, or the summary",
            [&] { return isShown("Sizer/Collect") || (freeSpins && !freeSpins->engine->isStopped()); }, 120);
        // The wait above may have ended on the summary, with no reels turning to judge.
        if (isShown("Sizer/Collect"))
            break;
        const int remaining = freeSpins->numberOfFreespinsRemaining();
        // The number no longer includes the spin under way: with 1 to come the button can be
        // clicked, with 0 this is the last spin and it cannot.
        EXPECT_EQ(stop->isClickable(), remaining > 0) << "with " << remaining << " free spins to come";
        wasLastSeen = wasLastSeen || remaining == 0;
        ++spinsSeen;
        waitFor("the reels to stop", [&] { return !freeSpins || freeSpins->engine->isStopped(); }, 120);
    }
    EXPECT_GE(spinsSeen, 6);
    // Makes sure the loop did judge the last spin, the one case where the button has to be off.
    EXPECT_TRUE(wasLastSeen);
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

// The last free spin of a cascade cannot be stopped, but the run of autospins that brought the free spins goes on
// after them, and STOP ends it as before.
TEST_F(MachinePlayTest, AfterACascadesFreeSpinsUnderAutospinsTheStopButtonStillEndsTheRun)
{
    enter("quarry01");
    server.force("quarry01", "quarry01_free_spins");
    startTenAutospins();
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const Held<SlotBaseGame> base = SlotBaseGame::instance();
    waitFor(
        "a spin of the base game's run after them",
        [&] {
            // All three are needed: the free spins are gone, the base game is active again, and
            // its reels turn, so a spin of the run is really under way.
            return !FreeSpinGame::instance() && ReelGame::activeGame().get() == base.get()
                && !base->engine->isStopped();
        },
        600);
    // With no autospins left the run would end by itself, and the tap on STOP would prove nothing.
    ASSERT_GT(base->autoSpins(), 0) << "The run goes on after the free spins.";
    const Ref<ImageButton> stop = SpinPanel::instance()->stopButton;
    EXPECT_TRUE(stop->isClickable()) << "STOP stands greyed under the run.";
    tap(stop->sceneObject());
    waitUntilIdle();
    EXPECT_EQ(base->autoSpins(), 0) << "STOP ended the run.";
    expectCreditsAgree();
}

// STOP tapped during the spin of a run that brings the free spins, while its reels spin or once they rest before the
// free spins begin, ends the run: the free spins play on, and no autospin follows them.
TEST_F(MachinePlayTest, StopTappedOnTheSpinThatBringsFreeSpinsEndsTheRunAfterThem)
{
    enter("quarry01");
    const Held<SlotBaseGame> base = SlotBaseGame::instance();
    // The free spins' object can exist before they begin, so both are asked for.
    const auto freeSpinsPlay = [] {
        return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted;
    };
    // The recorded spin actions add up over both rounds, so one is expected after the first and
    // two after the second.
    int spins = 0;
    for (const bool atRest : {false, true}) {
        SCOPED_TRACE(atRest ? "the reels at rest" : "the reels spinning");
        server.force("quarry01", "quarry01_free_spins");
        startTenAutospins();
        ++spins;
        // Nine left of ten means that the run's first spin has been taken, and its reels must
        // still be turning.
        waitFor("the run's spin", [&] { return base->autoSpins() == 9 && !base->engine->isStopped(); });
        if (atRest)
            waitFor("the reels to rest", [&] { return base->engine->isStopped() || FreeSpinGame::instance(); });
        // The tap has to land before the free spins begin, or it would test another case.
        ASSERT_FALSE(freeSpinsPlay());
        tap(SpinPanel::instance()->stopButton->sceneObject());
        waitFor("the free spins", freeSpinsPlay);
        waitUntilIdle();
        // Leaves time for a further autospin to start, if the run had not really ended.
        seconds(5);
        EXPECT_EQ(base->autoSpins(), 0) << "STOP ended the run.";
        EXPECT_EQ(actionsOfType("slots_spin15").count(), spins) << "No autospin after the free spins.";
        expectCreditsAgree();
    }
}

// A cascade fills its board as the machine opens, with SPIN held meanwhile; STOP stands in its place greyed, since no
// reel turns.
TEST_F(MachinePlayTest, WhileTheBoardFirstFillsStopStandsGreyed)
{
    startToLobby();
    for (const std::string key : {"quarry01", "qorvex01"}) {
        SCOPED_TRACE(key);
        closeDialogs();
        // The machine is pushed and loaded step by step, so that the wait below starts before the
        // base game exists and can see its board fill.
        GameState::pushGame(LobbyGame::find(key));
        Loading::show(Loading::LoadingTransactionTarget::GAME);
        Glb::loadGame();
        bool isFilling = false;
        bool isStopArmed = false;
        waitFor("the machine to take a spin", [&] {
            const Held<SlotBaseGame> base = SlotBaseGame::instance();
            const Held<SpinPanel> panel = SpinPanel::instance();
            if (!base || !panel)
                return false;
            // Busy with the buttons held is taken as the filling. Requiring it to be seen keeps
            // the wait from ending on a panel that was enabled before the fill began.
            if (base->isGameBusy() && !panel->isButtonsEnabled) {
                isFilling = true;
                // Once set it stays set, so STOP being clickable at a single check is enough to
                // fail.
                isStopArmed = isStopArmed || panel->stopButton->isClickable();
            }
            return isFilling && panel->isButtonsEnabled;
        });
        EXPECT_FALSE(isStopArmed);
        waitUntilIdle();
        // The next machine is pushed from the lobby, so each round has to end there.
        returnToLobby();
    }
}

} // namespace

} // namespace casino
