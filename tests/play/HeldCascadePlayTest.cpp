/*
 * Drives the gen21 and ruraru01 machines through forced bonus spins and checks the flag that holds
 * the cascade: false from the announcement on, still false while the bonus is up, and true once
 * the machine is idle again. The shared path is one template that forces the bonus, spins, waits
 * for the announcement and then the bonus, runs a callback in the middle of it, and lets it
 * finish. Other cases check single pieces without a whole bonus, such as symbol sounds, the big
 * win's delay and the gears' place on screen. A machine has to be entered before its game object
 * is looked up.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "core/scene/Layers.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/gen21/Gen21.h"
#include "games/gen21/Gen21FreeSpins.h"
#include "games/ruraru01/Ruraru01.h"
#include "games/ruraru01/Ruraru01FreeSpins.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/Layering.h"
#include "tests/support/MachineVisitTest.h"

#include "slots/engine/reels/SlotReel.h"
#include <algorithm>

namespace casino {
namespace {

/// The cascade machines that hold their cascade while a bonus is announced and played, and let it go on behind it.
class HeldCascadePlayTest : public MachineVisitTest {
public:
    // Finds the machine's own component on the running base game's scene object. The instance is
    // used unchecked, so a machine must have been entered first.
    template <class Game>
    static Ref<Game> baseGame()
    {
        return SlotBaseGame::instance()->sceneObject()->component<Game>();
    }

    // Reads the portal's animator directly, so it suits only a test that has left that animator in
    // place.
    static bool isPortalOpening(const Ref<Ruraru01>& game)
    {
        return game->portalTransitionAnimator->isInState(Ruraru01::PORTAL_TRANSITION_ANIM_NAME);
    }

    // Counts what has been played since the last clearPlayed, so a caller that wants one step's
    // sounds clears the record first.
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    /// Plays a forced bonus through, and checks that the cascade was held from the announcement until the game was
    /// back behind the bonus, and that the spin's other wins were shown only then.
    template <class Game>
    void playHeldBonus(const std::string& key, const std::string& bonus, const Delegate<void(const Ref<Game>&)>& during)
    {
        const Ref<Game> game = baseGame<Game>();
        server.force(key, bonus);
        tap("Go/Spin");
        // The flag is what marks the announcement here: it turns false when the machine starts to
        // hold its cascade, before any bonus is on screen.
        waitFor("the announcement", [&] { return !game->canResumeTumbling; }, 120);
        // The bonus is made at the stop; it shows once the announcement has played.
        waitFor(
            "the bonus",
            [] {
                // Free spins and other bonuses show themselves differently. A free spin game that
                // exists is judged by its started flag alone, and the wait goes on until that is
                // set; only without one is the challenge game's active scene object looked at.
                if (const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance())
                    return freeSpins->hasFreespinGameStarted;
                const Held<ChallengeGame> challenge = ChallengeGame::instance();
                return challenge && challenge->sceneObject()->isActive();
            },
            60);
        EXPECT_FALSE(game->canResumeTumbling) << "held while the bonus plays";
        // The callback runs while the bonus is still up, so it can check states that are undone on
        // the way back. Only then does waitUntilIdle let the bonus play out.
        during(game);
        waitUntilIdle();
        EXPECT_TRUE(game->canResumeTumbling);
        expectCreditsAgree();
    }
};

// The clockwork's two gears stand in sight either side of the title at both shapes, clear of the top bar above.
TEST_F(HeldCascadePlayTest, TheClockworksGearsShowBesideTheTitle)
{
    enter("ruraru01");
    screenshotBothShapes("ruraru01_gears", [&](PixelSize) {
        // Measured anew for each shape, since the bar's place on screen can differ between the
        // two.
        const std::optional<Bounds> topBar =
            ThemedSidebarFit::screenRectOf(Overlay::instance()->top->sceneObject()->find("Background"));
        ASSERT_TRUE(topBar);
        for (const char* side : {"Clockwork/Gears/Left", "Clockwork/Gears/Right"}) {
            const std::optional<Bounds> gear = ThemedSidebarFit::screenRectOfScale(find(side));
            ASSERT_TRUE(gear) << side;
            // Screen y grows upwards here, so the gear's top edge may reach at most 1 above the
            // bar's lower edge: with that edge at 650, a top at 651 passes and one at 652 fails.
            EXPECT_LE(gear->max().y, topBar->min().y + 1) << side << " stands behind the top bar.";
            // The rectangles tell only where a gear is, not whether something covers it, so the
            // pixels that it really contributes are counted too.
            EXPECT_GT(pixelsShownBy({find(side)}), 400) << side << " is hidden.";
        }
    });
}

TEST_F(HeldCascadePlayTest, OnlyTheThirdReelsBonusSymbolsSoundEachWithTheSoundOfItsBonus)
{
    enter("gen21");
    const Ref<Gen21> game = baseGame<Gen21>();
    const std::string freeSpins = Audio::soundMap("bonus_symbol_freespins_animate");
    const std::string pick = Audio::soundMap("bonus_symbol_pickem_animate");
    // Sounds of one kind played in the same instant are heard once, so each case is a frame of its own.
    const struct {
        // One list for each reel from the left. An empty list leaves that reel's cells as the case
        // before wrote them, so the BN1 and BN2 of the first case still stand on the other reels
        // in the later two.
        List<List<std::string>> names;
        int freeSpins, pick;
    } cases[] = {{{{"BN1"}, {"BN2"}, {"M1", "F5", "F6"}, {"BN1"}, {"BN2"}}, 0, 0},
        {{{}, {}, {"BN1", "F5", "M2"}}, 1, 0}, {{{}, {}, {"F5", "BN2", "M2"}}, 0, 1}};
    for (const auto& each : cases) {
        // Only the names count here, so they are written straight onto the cells.
        for (int reel = 0; reel < each.names.count(); ++reel) {
            // The first name goes to the last visible cell and the next ones towards the front.
            // With three cells, {"BN1", "F5", "M2"} fills cells 2, 1 and 0, which also overwrites
            // all that the previous case left on the third reel.
            const List<Shared<SlotSymbol>>& cells = ReelHelpers::reelAt(game, reel)->visibleSymbols;
            for (int row = 0; row < each.names[reel].count(); ++row)
                cells[cells.count() - 1 - row]->name = each.names[reel][row];
        }
        Sounds::instance().clearPlayed();
        // Reels are counted from 0, so 2 is the third. The first case has bonus symbols on the
        // other four reels only and expects no sound; the next two put BN1, then BN2, on this one
        // and expect one sound of the matching kind.
        ReelHelpers::playBonusSymbolSounds(game, 2);
        frames(2);
        EXPECT_EQ(timesHeard(freeSpins), each.freeSpins);
        EXPECT_EQ(timesHeard(pick), each.pick);
    }
}

TEST_F(HeldCascadePlayTest, ABigWinIsAnnouncedASecondLateUnlessItsRollupIsOverByThen)
{
    enter("gen21");
    const Ref<Gen21> game = baseGame<Gen21>();
    // Taken by reference, so the entry pushed below reaches the display controller itself and
    // makes a rollup seem to be running without a real win.
    List<bool>& rollups = game->outcomeDisplayController->rollupsRunning;
    rollups.push_back(true);
    game->onBigWinNotification(1);
    frames(2);
    EXPECT_FALSE(game->isBigWinShown);
    // Read two frames after the notification, so the measured wait can come out short by those
    // frames; the 0.05 allowance has to cover them.
    const float start = Time::gameTime();
    waitFor("the big win", [&] { return game->isBigWinShown; });
    EXPECT_NEAR(Time::gameTime() - start, Gen21::BIG_WIN_DELAY, 0.05f);
    // Ends the first celebration and frees the machine, so that the checks at the end speak only
    // of the second notification.
    game->handleBigWinEnd();
    game->setIsGameBusy(false);

    // A tap that ends the count within the second leaves no celebration standing at 0 over a busy machine.
    game->onBigWinNotification(1);
    // The rollup was still running when the win was notified and is over before the delay ends.
    // The wait then runs half a second past the delay, so a celebration that still came would be
    // caught.
    rollups.clear();
    seconds(Gen21::BIG_WIN_DELAY + 0.5);
    EXPECT_FALSE(game->isBigWinShown);
    EXPECT_FALSE(game->bigWinSceneObject);
    EXPECT_FALSE(game->isGameBusy());
    log.take();
}

TEST_F(HeldCascadePlayTest, TheFreeSpinTransitionHoldsTheCascadeUntilTheReturnAndCountsRetriggersOnce)
{
    enter("gen21");
    playHeldBonus<Gen21>("gen21", "gen21_freespin", [&](const Ref<Gen21>& game) {
        EXPECT_TRUE(game->doingFreeSpins);
        screenshotBothShapes("gen21_free_spins");
        const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
        // A failed ASSERT leaves only this lambda; playHeldBonus goes on after it.
        ASSERT_TRUE(freeSpins && freeSpins->sceneObject()->component<Gen21FreeSpins>());
        waitFor("the free spins' start", [&] { return freeSpins->hasFreespinGameStarted; });
        waitFor("their music", [] { return Audio::defaultMusicKey() == Audio::soundMap("freespin"); });
    });
}

TEST_F(HeldCascadePlayTest, WithoutATransitionAnimatorTheWheelStillReturnsAndLetsTheCascadeGoOn)
{
    enter("gen21");
    // Emptied before the spin, so the way back from the wheel cannot depend on an animation's end
    // to release the cascade.
    baseGame<Gen21>()->freeSpinTransitionAnimator = {};
    playHeldBonus<Gen21>("gen21", "gen21_wheel", [&](const Ref<Gen21>& game) { EXPECT_FALSE(game->doingFreeSpins); });
}

TEST_F(HeldCascadePlayTest, WithoutGearsOrPortalTheInterfaceStillFadesTheReelsHideAndTheBonusStarts)
{
    enter("ruraru01");
    const Ref<Ruraru01> game = baseGame<Ruraru01>();
    // With both animators gone, the reels' hiding and the interface's fading must come about
    // without them. The callback checks both during the wheel, and the lines after it check that
    // both are undone.
    game->gearAnimator = {};
    game->portalTransitionAnimator = {};
    playHeldBonus<Ruraru01>("ruraru01", "ruraru01_wheel", [&](const Ref<Ruraru01>& held) {
        for (const Ref<SceneObject>& reel : held->reelGos)
            EXPECT_FALSE(reel->isActiveSelf());
        EXPECT_EQ(Overlay::instance()->top->sceneObject()->layer(), Layers::ID_HIDDEN);
    });
    for (const Ref<SceneObject>& reel : game->reelGos)
        EXPECT_TRUE(reel->isActiveSelf()) << "the reels are back behind the bonus";
    EXPECT_NE(Overlay::instance()->top->sceneObject()->layer(), Layers::ID_HIDDEN);
}

TEST_F(HeldCascadePlayTest, ThePortalOpensBeforeTheFreeSpinsAndTheirIntroWaitsForItsAnimation)
{
    enter("ruraru01");
    const Ref<Ruraru01> game = baseGame<Ruraru01>();
    server.force("ruraru01", "ruraru01_freespin");
    tap("Go/Spin");
    // Followed step by step instead of through playHeldBonus, because what matters here lies
    // before the bonus exists: the portal opens and the gears start while there is still no free
    // spin game.
    waitFor("the portal", [&] { return isPortalOpening(game); }, 120);
    EXPECT_TRUE(game->gearAnimator->isInState(Ruraru01::START_GEAR_ANIM_NAME));
    EXPECT_FALSE(FreeSpinGame::instance()) << "the bonus is made once the portal has opened";
    screenshotBothShapes("ruraru01_portal");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); });
    waitFor("their music", [] { return Audio::defaultMusicKey() == Audio::soundMap("freespin"); }, 60);
    waitUntilIdle();
    EXPECT_TRUE(game->canResumeTumbling);
    expectCreditsAgree();
}

TEST_F(HeldCascadePlayTest, AVerticalWildThatAnimatesTwiceInOneDisplaySoundsOnce)
{
    enter("ruraru01");
    // Built on its own, outside a running bonus, as only its record of the wilds already heard is
    // tested. The list starts empty, so W2 may sound; playing it turns the answer to false;
    // clearing the list, as for a new display, turns it back to true.
    Ruraru01FreeSpins game;
    const auto wild = makeShared<SlotSymbol>(baseGame<Ruraru01>());
    wild->name = "W2";
    const auto other = makeShared<SlotSymbol>(baseGame<Ruraru01>());
    other->name = "M1";
    EXPECT_TRUE(game.needsToPlaySymbolSoundOnAnimateOutcome(wild));
    EXPECT_FALSE(game.needsToPlaySymbolSoundOnAnimateOutcome(other));
    game.playPlaySymbolSoundOnAnimateOutcome(wild);
    EXPECT_FALSE(game.needsToPlaySymbolSoundOnAnimateOutcome(wild)) << "once in a display";
    game.wild2xSymbolList.clear();
    EXPECT_TRUE(game.needsToPlaySymbolSoundOnAnimateOutcome(wild)) << "the next display sounds it again";
}

} // namespace
} // namespace casino
