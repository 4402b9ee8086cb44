/*
 * Takes gravenna02 and calvenne01 through the slide they share by way of
 * SlidingTransitionBaseGame, from a forced win to the restored base game. The parameterised tests
 * run the same steps on both machines and cast the game to its own type where the two differ. The
 * tests of the derived fixture each enter one machine and set up its state by hand, to check when
 * the scenery is restored and when it is left alone.
 */
#include "core/data/Data.h"
#include "games/calvenne01/Calvenne01.h"
#include "games/gravenna02/Gravenna02.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Widget.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The two sliding machines that slide a background without reels across on their way into free spins.
class SlidingTransitionPlayTest : public MachineVisitTest, public testing::WithParamInterface<std::string> {
public:
    static Held<SlidingTransitionBaseGame> game() { return SlotBaseGame::instance().as<SlidingTransitionBaseGame>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }
    static float reellessX() { return game()->reellessBackground->transform()->localPosition().x; }

    // The debug flag is static and outlives a test, so it is cleared here, where a failed
    // assertion cannot skip it.
    void TearDown() override
    {
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_P(SlidingTransitionPlayTest, FreeSpinsComeInBehindTheSlideAndTheGameIsWholeAgainAfterThem)
{
    const std::string key = GetParam();
    enter(key);
    // Fatal, because the lines below dereference these objects; the game itself is tested first,
    // so a wrong type fails here instead of crashing.
    ASSERT_TRUE(game() && game()->reellessBackground && game()->foregroundReels && game()->backgroundScript);
    EXPECT_FLOAT_EQ(reellessX(), SlidingTransitionBaseGame::REELLESS_BKG_START_X_POS);
    const Ref<Widget> rim = game()->foregroundReels->find("Rim")->component<Widget>();
    ASSERT_TRUE(rim);
    // The frame's own alpha is kept to compare with at the end, so the test does not assume that
    // it is 1.
    const float rimAlpha = rim->alpha();
    server.force(key, "free_spins");
    tap("Go/Spin");
    // The background travels towards smaller x, so the first value below the start shows that the
    // slide has begun.
    waitFor("the slide", [] { return reellessX() < SlidingTransitionBaseGame::REELLESS_BKG_START_X_POS; }, 120);
    // The free spins may already exist behind the slide; what they must not have done yet is
    // start.
    EXPECT_FALSE(FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted)
        << "the free spins wait for the slide";
    EXPECT_EQ(rim->alpha(), 0) << "the frame has faded out with the machine before the slide";
    // The cast gives null on gravenna02, which sends that machine to the else branch.
    if (const auto calvenne = game().as<Calvenne01>()) {
        EXPECT_TRUE(calvenne->didFreeSpinTransition);
        EXPECT_GT(timesHeard(Calvenne01::FREESPIN_BONUS_SOUND), 0);
        EXPECT_EQ(timesHeard(Calvenne01::OTHER_BONUS_SOUND), 0);
    } else {
        EXPECT_EQ(timesHeard(Gravenna02::FREESPIN_BONUS_SOUND), 1);
        EXPECT_FALSE(game().as<Gravenna02>()->mist->isActiveSelf());
    }
    frames(30);
    screenshotBothShapes(key + "_slide");
    EXPECT_LT(Overlay::instance()->top->transform()->localPosition().x, 0) << "the top bar slides away to the left";
    waitFor("the slide's end", [] { return game()->isTransitionComplete; });
    EXPECT_FLOAT_EQ(reellessX(), SlidingTransitionBaseGame::REELLESS_BKG_END_X_POS);
    screenshotBothShapes(key + "_slid");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_TRUE(FreeSpinGame::instance()->cameFromTransition);
    waitUntilIdle();
    EXPECT_FLOAT_EQ(reellessX(), SlidingTransitionBaseGame::REELLESS_BKG_START_X_POS);
    EXPECT_EQ(Overlay::instance()->top->transform()->localPosition(), Vec3::zero()) << "the top bar is back";
    EXPECT_EQ(rim->alpha(), rimAlpha) << "and so is the frame";
    if (const auto calvenne = game().as<Calvenne01>())
        EXPECT_FALSE(calvenne->didFreeSpinTransition);
    else
        EXPECT_TRUE(game().as<Gravenna02>()->mist->isActiveSelf());
    screenshot(key + "_after_free_spins.png");
    expectCreditsAgree();
}

TEST_P(SlidingTransitionPlayTest, TheKeysForceTheirTiersAndStopsOnlyInDebugMode)
{
    const std::string key = GetParam();
    enter(key);
    // Counted after entering, so the checks below measure only what the key presses add.
    const int before = actionsOfType("slots_spin15").count();
    pressKey(KeyCode::Alpha3);
    // A few frames give a wrongly accepted key the time to send its spin before the count is
    // compared.
    frames(5);
    EXPECT_EQ(actionsOfType("slots_spin15").count(), before) << "no spin without debug mode";
    Data::debugMode = true;
    pressKey(KeyCode::Alpha3);
    waitUntilIdle();
    const List<DataNode> spins = actionsOfType("slots_spin15");
    // Exactly one more spin, so the last action read below is the one that the second key press
    // sent.
    ASSERT_EQ(spins.count(), before + 1);
    EXPECT_EQ(spins.back()["tier_id"].asInt(), key == "gravenna02" ? 632 : 708);
    List<int> stops;
    for (const DataNode& stop : spins.back()["slot_stops"].items())
        stops.push_back(stop.asInt());
    EXPECT_EQ(stops, (List<int>{1, 1, 22, 22, 22}));
    expectCreditsAgree();
}

// The machine's key becomes the end of each test's name, which works because it holds only letters
// and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Machines, SlidingTransitionPlayTest, testing::Values("gravenna02", "calvenne01"),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Its tests are written with TEST_F and have no parameter, so they name their machine themselves
// and must not call GetParam().
class SlidingTransitionRestoreTest : public SlidingTransitionPlayTest {};

TEST_F(SlidingTransitionRestoreTest, AfterAPickBonusTheGondolasSceneryIsRestoredWithoutATransition)
{
    enter("gravenna02");
    const auto gondola = game().as<Gravenna02>();
    // The mist and the backgrounds are displaced by hand, as no transition will do it here.
    // Without this the scenery would already be in place and the checks at the end would pass even
    // if nothing were restored.
    gondola->mist->setActive(false);
    gondola->slideBackgrounds(0.4f);
    server.force("gravenna02", "gravenna02_pickem");
    tap("Go/Spin");
    waitFor("the graveyard sound", [] { return timesHeard(Gravenna02::GRAVEYARD_BONUS_SOUND) == 1; }, 120);
    EXPECT_TRUE(gondola->backgroundAlphaMap.empty()) << "a pick bonus starts no transition";
    EXPECT_EQ(timesHeard(Gravenna02::FREESPIN_BONUS_SOUND), 0);
    waitUntilIdle();
    EXPECT_FLOAT_EQ(reellessX(), SlidingTransitionBaseGame::REELLESS_BKG_START_X_POS);
    EXPECT_TRUE(gondola->mist->isActiveSelf());
    expectCreditsAgree();
}

TEST_F(SlidingTransitionRestoreTest, ThePulleyWorksRestoresOnlyAfterItsOwnTransition)
{
    enter("calvenne01");
    // Moves the backgrounds without a transition having run, so the end of the bonus must leave
    // them where they are: 0.4 below the start position, not back at it.
    game()->slideBackgrounds(0.4f);
    // The routine for the bonus's end is run directly, with no spin or bonus before it.
    const Shared<RuxoCoroutine> ended = game()->StartCoroutine(game()->onBonusGameEndedCorroutine());
    waitFor("the bonus's end", [&] { return ended->isFinished(); });
    EXPECT_FLOAT_EQ(reellessX(), SlidingTransitionBaseGame::REELLESS_BKG_START_X_POS - 0.4f);
}

TEST_F(SlidingTransitionRestoreTest, AReelOfTheSlidingLayerThatAnimatesNoBonusSymbolHoldsNothing)
{
    enter("calvenne01");
    const auto calvenne = game().as<Calvenne01>();
    // The reels that the machine opens on show no bonus symbol on every reel of the sliding layer.
    const Shared<RuxoCoroutine> routine = calvenne->StartCoroutine(calvenne->playBNAnimation());
    // The case under test needs at least one reel of the layer without a started animation; were
    // all of them animating, the rest would prove nothing, so the test stops here.
    ASSERT_LT(calvenne->numStartedBonusSymbolAnims, calvenne->reelLayers[1]->getReelArray().count());
    // A routine that waited for one finished animation per reel would never end here, since fewer
    // were started than there are reels.
    waitFor("the symbols", [&] { return routine->isFinished(); });
    EXPECT_EQ(calvenne->numFinishedBonusSymbolAnims, calvenne->numStartedBonusSymbolAnims);
}

} // namespace
} // namespace casino
