#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "lobby/overlay/Overlay.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/transitions/BonusGameSlideEntireGamesTransitionModule.h"
#include "slots/modules/transitions/SpinPanelFreeSpinsSlideModule.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The ways of aurora01 into its bonuses and back, played as a player would.
class TransitionPlayTest : public MachineVisitTest {
public:
    static bool isPanelShown(SpinPanel::Type type)
    {
        const auto panel = SpinPanel::instance();
        const Ref<SceneObject> shown = type == SpinPanel::Type::NORMAL ? panel->normalSpinPanel : panel->bonusSpinPanel;
        return shown && shown->isActive() && shown->layer() != 31;
    }

    /// How much shows of the object: the alpha of the most opaque of its materials, widgets and texts.
    static float drawnAlpha(const Ref<SceneObject>& object)
    {
        float most = 0;
        for (const auto& [material, alpha] : CommonSceneObject::getAlphaValueMapForSceneObject(object))
            most = std::max(most, alpha);
        for (const Ref<Widget>& widget : object->componentsInChildren<Widget>())
            most = std::max(most, widget->alpha());
        for (const Ref<RichText>& text : object->componentsInChildren<RichText>())
            most = std::max(most, text->alpha());
        return most;
    }
};

TEST_F(TransitionPlayTest, TheFreeSpinsFadeInAndThePicksPanInAndBothLeaveTheBaseGameWhole)
{
    enter("aurora01");
    const Ref<Transform> reels = find("Reels")->transform();
    const Vec3 home = reels->position();

    server.force("aurora01", "free_spins");
    tap("Go/Spin");
    // The top bar fades with the symbols and the northern lights; their own fade waits for the shimmer.
    waitFor("the fade", [] { return Overlay::instance()->isFaded(); }, 60);
    seconds(1);
    screenshot("aurora01_fading.png");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); });
    waitUntilIdle();
    screenshot("aurora01_after_free_spins.png");
    EXPECT_TRUE(isPanelShown(SpinPanel::Type::NORMAL));
    EXPECT_FALSE(isPanelShown(SpinPanel::Type::FREE_SPINS));
    expectCreditsAgree();

    server.force("aurora01", "aurora01_challenge");
    tap("Go/Spin");
    waitFor("the pan", [&] { return reels->position().x < home.x - 2; }, 60);
    screenshot("aurora01_mid_pan.png");
    waitFor("the picks", [] { return static_cast<bool>(ChallengeGame::instance()); });
    waitUntilIdle();
    EXPECT_EQ(reels->position(), home) << "the reels stand where they stood";
    screenshot("aurora01_after_picks.png");
    expectCreditsAgree();
}

// The bonuses come in as the base game leaves: the picking board slides in from the right while the reels slide away,
// and the free spins' snow fades in from nothing once the base game has faded.
TEST_F(TransitionPlayTest, ThePicksSlideInFromTheRightAndTheFreeSpinsSnowFadesIn)
{
    enter("aurora01");
    server.force("aurora01", "aurora01_challenge");
    tap("Go/Spin");
    waitFor("the picks", [] { return static_cast<bool>(ChallengeGame::instance()); }, 60);
    const Ref<Transform> board = ChallengeGame::instance()->sceneObject()->find("Screen")->transform();
    float farthest = 0;
    bool hasMoved = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        frames(1);
        farthest = std::max(farthest, board->position().x);
        hasMoved |= board->position().x > 1 && board->position().x < 13;
    }
    EXPECT_GT(farthest, 10) << "the board starts off to the right";
    EXPECT_TRUE(hasMoved) << "and slides";
    EXPECT_NEAR(board->localPosition().x, 0, 0.01) << "and comes to rest in place";
    waitUntilIdle();
    expectCreditsAgree();

    server.force("aurora01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 60);
    const Ref<SceneObject> freeSpins = FreeSpinGame::instance()->sceneObject();
    const Ref<SceneObject> snow = freeSpins->find("Snow");
    ASSERT_TRUE(snow);
    // The symbols on the free spins' reels fade in with the snow, once the free spins have dealt them. Our symbols
    // are drawn by widgets and texts, so those are what must fade.
    const auto symbolAlpha = [] {
        const auto& engine = FreeSpinGame::instance()->engine;
        return engine ? drawnAlpha(engine->getAllSlotReels()[0]->visibleSymbols[0]->animator()->sceneObject()) : 1.0f;
    };
    // Until the base game has gone the free spins are drawn by no camera, and their fade has not begun.
    waitFor("the free spins shown", [&] { return freeSpins->layer() != Layers::ID_HIDDEN; }, 60 * 4);
    screenshot("aurora01_free_spins_fading_in.png");
    EXPECT_LT(drawnAlpha(snow), 0.05f) << "the snow fades in from nothing";
    EXPECT_LT(symbolAlpha(), 0.05f) << "and the symbols with it";
    bool wasHalfWay = false;
    for (int step = 0; step < 60 * 2; ++step) {
        frames(1);
        wasHalfWay |= symbolAlpha() > 0.3f && symbolAlpha() < 0.7f;
    }
    EXPECT_TRUE(wasHalfWay) << "a fade, not a cut";
    EXPECT_GT(drawnAlpha(snow), 0.5f) << "to its own alpha";
    EXPECT_GT(symbolAlpha(), 0.95f);
    waitUntilIdle();
    expectCreditsAgree();
}

// The reels are never left bare on the way into free spins: the free spins' symbols show as the base game's have
// faded out, fading in where the free spins fade (Aurora Drift, where 0.3 s of bare cells came between) and at once
// where they do not (Comet Riders, which stood empty and without its bars for 0.8 s), so no frame between the two shows
// a row of empty cells for longer than a glance.
class EmptyReelsPlayTest : public TransitionPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(EmptyReelsPlayTest, TheReelsAreNeverLeftEmptyBetweenTheBaseGamesFadeAndTheFreeSpins)
{
    const std::string key = GetParam();
    enter(key);
    // How much of a game's symbols shows: the most opaque of them, while its scene is drawn at all.
    const auto symbolsShown = [](const Ref<ReelGame>& game) {
        if (!game || !game->engine || !game->sceneObject()->isActive()
            || game->sceneObject()->layer() == Layers::ID_HIDDEN)
            return 0.0f;
        float most = 0;
        for (const auto& reel : game->engine->getAllSlotReels()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->animator())
                    most = std::max(most, drawnAlpha(symbol->animator()->sceneObject()));
            }
        }
        return most;
    };
    const Ref<ReelGame> base = SlotBaseGame::instance();
    server.force(key, "free_spins");
    tap("Go/Spin");
    waitFor("the fade", [&] { return symbolsShown(base) < 0.9f; }, 60);
    int emptyFrames = 0;
    int longestEmpty = 0;
    int frame = 0;
    for (; frame < 60 * 4; ++frame) {
        const Ref<ReelGame> freeSpins = FreeSpinGame::instance();
        const float shown = std::max(symbolsShown(base), symbolsShown(freeSpins));
        emptyFrames = shown < 0.05f ? emptyFrames + 1 : 0;
        longestEmpty = std::max(longestEmpty, emptyFrames);
        if (freeSpins && symbolsShown(freeSpins) > 0.95f)
            break;
        if (emptyFrames == 6)
            screenshot(key + "_empty_reels.png");
        frames(1);
    }
    EXPECT_LT(frame, 60 * 4) << "the free spins' symbols come in whole";
    // The last frames of a fade are as good as empty, so a glance is about a tenth of a second.
    EXPECT_LE(longestEmpty, 8) << "frames of empty reels between the base game's symbols and the free spins'";
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, EmptyReelsPlayTest, testing::Values("aurora01", "gen12"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(TransitionPlayTest, TheFreeSpinPanelSwapsInAndOutInHalfASecond)
{
    enter("aurora01");
    const Ref<SpinPanelFreeSpinsSlideModule> module =
        SlotBaseGame::instance()->sceneObject()->addComponent<SpinPanelFreeSpinsSlideModule>();
    ASSERT_TRUE(module->needsToExecuteBeforeFreeSpinsIsShown());
    const auto in = RoutineRunner::instance()->StartCoroutine(module->executeBeforeFreeSpinsIsShown());
    seconds(0.25);
    screenshot("spin_panels_swapping.png");
    EXPECT_FALSE(in->isFinished());
    seconds(0.3);
    EXPECT_TRUE(in->isFinished());
    EXPECT_TRUE(isPanelShown(SpinPanel::Type::FREE_SPINS));
    EXPECT_FALSE(isPanelShown(SpinPanel::Type::NORMAL));

    ASSERT_TRUE(module->needsToExecuteOnBonusGameEndedSync());
    const auto out = RoutineRunner::instance()->StartCoroutine(module->executeOnBonusGameEndedSync());
    seconds(0.55);
    EXPECT_TRUE(out->isFinished());
    EXPECT_TRUE(isPanelShown(SpinPanel::Type::NORMAL));

    // Without the slide back, the normal panel is shown in place at once.
    RoutineRunner::instance()->StartCoroutine(module->executeBeforeFreeSpinsIsShown());
    seconds(0.6);
    module->slideToBase = false;
    RoutineRunner::instance()->StartCoroutine(module->executeOnBonusGameEndedSync());
    frames(1);
    EXPECT_TRUE(isPanelShown(SpinPanel::Type::NORMAL));
    EXPECT_FALSE(isPanelShown(SpinPanel::Type::FREE_SPINS));
    destroy(Ref<Component>(module));
    waitUntilIdle();
}

TEST_F(TransitionPlayTest, TheFreeSpinsBringTheirPanelInWithASlideAndTheBonusEndSlidesTheNormalOneBack)
{
    enter("aurora01");
    const Ref<Transform> normal = SpinPanel::instance()->normalSpinPanel->transform();
    const float home = normal->position().x;
    float leastOnTheWayIn = home;
    bool wasFaded = false;
    server.force("aurora01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the summary",
        [&] {
            leastOnTheWayIn = std::min(leastOnTheWayIn, normal->position().x);
            wasFaded |= SpinPanel::instance()->isFaded();
            return isShown("Sizer/Collect");
        },
        600);
    EXPECT_LT(leastOnTheWayIn, home - 0.5f) << "the normal panel left to the left";
    // Only the slide takes it away: faded out first, it came back whole to slide off over the emptied reels.
    EXPECT_FALSE(wasFaded);
    tap("Sizer/Collect");
    // Shown and moving right, short of its place: sliding back in from the left.
    float lastX = normal->position().x;
    int framesSliding = 0;
    waitFor("the base game", [&] {
        const float x = normal->position().x;
        if (isPanelShown(SpinPanel::Type::NORMAL) && x > lastX + 0.01f && x < home - 0.01f && framesSliding++ == 2)
            screenshot("aurora01_panels_swapping_back.png");
        lastX = x;
        return !FreeSpinGame::instance() && isPanelShown(SpinPanel::Type::NORMAL) && x == home;
    });
    EXPECT_GT(framesSliding, 3) << "the normal panel came back from the left";
    waitUntilIdle();
    EXPECT_FALSE(isPanelShown(SpinPanel::Type::FREE_SPINS));
    expectCreditsAgree();
}

TEST_F(TransitionPlayTest, FreeSpinsOnTheBaseGamesOwnReelsEndWithThePanelsSwappingToTheRight)
{
    enter("canyon01");
    server.force("canyon01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return SlotBaseGame::instance()->hasFreespinGameStarted; }, 60);
    const Ref<Transform> freeSpinPanel = SpinPanel::instance()->bonusSpinPanel->transform();
    const float inPlace = freeSpinPanel->position().x;
    waitUntilIdle();
    EXPECT_GT(freeSpinPanel->position().x, inPlace + 1) << "the free-spin panel left to the right";
    EXPECT_TRUE(isPanelShown(SpinPanel::Type::NORMAL));
    expectCreditsAgree();
}

// Barnstorm Bombers' plane flies into free spins over its skies alone: the reels' backing goes with the reels and the
// frame, where it stood as a row of empty white reels until the free spins came, and comes back with them after.
TEST_F(TransitionPlayTest, TheBombersFlyoverHidesTheReelsBackingWithTheReelsAndTheFrame)
{
    enter("farrowyn01");
    const Ref<SceneObject> base = SlotBaseGame::instance()->sceneObject();
    const Ref<SceneObject> frame = base->find("Frame");
    List<Ref<SceneObject>> backing{base->findDescendant("Gaps")};
    for (int reel = 0; reel < 5; ++reel)
        backing.push_back(base->findDescendant("Strip" + std::to_string(reel)));
    const auto backingShown = [&] {
        return std::ranges::count_if(backing, [](const Ref<SceneObject>& part) { return part && part->isActive(); });
    };
    ASSERT_EQ(backingShown(), 6);
    server.force("farrowyn01", "farrowyn01_freespin");
    tap("Go/Spin");
    waitFor("the flyover", [&] { return !frame->isActive(); }, 60);
    EXPECT_EQ(backingShown(), 0);
    screenshot("farrowyn01_flyover.png");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 60);
    waitUntilIdle();
    EXPECT_TRUE(frame->isActive());
    EXPECT_EQ(backingShown(), 6);
    expectCreditsAgree();
}

TEST_F(TransitionPlayTest, TheGondolaBellSettlesWhenTheFrontReelsHaveSlid)
{
    enter("gravenna02");
    const Ref<Animator> bell = find("Gondola Bell")->component<Animator>();
    tap("Go/Spin");
    // The slide's two states come in one frame, since neither holds the sliding engine.
    waitFor("the slide's end", [&] { return bell->isInState("settle"); }, 30);
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
