/*
 * Tests what is laid over or around the plain symbols: the preview in the editor, expanding
 * frames, farm animals, the wild indicator and the wild overlay. Most objects are spawned from
 * JSON with just the components and children that a test needs, then driven by direct calls while
 * frames() or seconds() move the game time on. Results are read from the scene itself: active
 * objects, scales, alphas, playing clips and animator states. Errors that a test provokes on
 * purpose are announced before the call that logs them.
 */
#include "platform/routines/RoutineRunner.h"

#include "app/GameState.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Panel.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/expanding/ExpandingReelSymbol.h"
#include "slots/engine/expanding/PreBuiltExpandingReelSymbol.h"
#include "slots/engine/setup/ReelSetup.h"
#include "slots/engine/symbols/HarvestiaSymbolAnimator.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/WildOverlayTransformFreeSpinSymbolIndicator.h"
#include "tests/slots/engine/ReelEngineTest.h"
#include <algorithm>

namespace casino {
namespace {

using Names = ReelEngineTest::Names;
using State = HarvestiaSymbolAnimator::State;

class SymbolDressingTest : public ReelEngineTest {
public:
    // Adds the two expansion sounds to the map. It hides the base class's function of the same
    // name, so the call has to be qualified.
    void loadSounds()
    {
        ReelEngineTest::loadSounds(
            R"({"major_symbol_expand_anim": "ExpandAnim", "major_symbol_expand_M2": "ExpandM2"})");
    }

    // The list grows as the test runs, so a test remembers its length and looks only at what
    // follows.
    static const List<std::string>& played() { return Sounds::instance().played(); }
};

TEST_F(SymbolDressingTest, ThePreviewLaysNamedSymbolsOnTheReelsFromTheBottomRow)
{
    allowError("isn't intended to be used when the game is running");
    buildPlainMachine(Names(3, addStrip({"M1", "M2", "F5"})));
    game->reelRoots = game->engine->getReelRootsAt(0)
        ? List<Ref<SceneObject>>{game->engine->getReelRootsAt(0), game->engine->getReelRootsAt(1),
              game->engine->getReelRootsAt(2)}
        : List<Ref<SceneObject>>{};
    const auto setup = game->sceneObject()->addComponent<ReelSetup>();
    EXPECT_FALSE(setup->isEnabled());

    setup->createPreviewSymbols = true;
    // Each string is one row across the reels, top row first. Q7 has no template, so eight of the
    // nine cells are filled.
    setup->layerInformation = {{.reelRows = {"M1 M2 F5", "F6 Q7 BN", "WD M1 M2"}}};
    setup->updatePreview();
    ASSERT_EQ(setup->symbols.count(), 8) << "a symbol that the machine cannot make is left out";
    // A preview object is named by its row from the bottom and its symbol. The first string is row
    // 2, hence a height of two rows.
    EXPECT_EQ(setup->symbols.front()->name(), "2. M1");
    EXPECT_FLOAT_EQ(setup->symbols.front()->transform()->localPosition().y, 2 * 1.8f);
    EXPECT_EQ(setup->symbols.back()->name(), "0. M2");
    EXPECT_EQ(setup->symbols.back()->transform()->parent(), game->reelRoots[2]->transform());
    EXPECT_FLOAT_EQ(setup->symbols.back()->transform()->localPosition().y, 0);

    // A second pass replaces the first.
    const Ref<SceneObject> first = setup->symbols.front();
    setup->updatePreview();
    frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(setup->symbols.count(), 8);

    // Reel 0 is made of cells that are 1, 2 and 1 rows high, four rows in all. Rows 1 and 2 belong
    // to the tall cell, and only the second of them gets an offset. A reel without heights, such
    // as reel 1, gets 0.
    const ReelSetup::CellHeights heights{{0, {1, 2, 1}}};
    List<int> offsets;
    for (int row = 0; row < 4; ++row)
        offsets.push_back(ReelSetup::getIndependentReelCenterPositionOffset(0, row, heights));
    EXPECT_EQ(offsets, (List<int>{0, 0, 1, 0}));
    EXPECT_EQ(ReelSetup::getIndependentReelCenterPositionOffset(1, 2, heights), 0);
}

TEST_F(SymbolDressingTest, AnExpandingFrameFitsItsBlockAndFadesInAndOut)
{
    loadSounds();
    expectError("Data for a cell size of [4, 1] not found!");
    expectError("Data for a cell size of [5, 1] not found!");
    // The three sizes are deliberately out of order, and only 3x3 scales the piece, so that a
    // change of size shows whether the scale is applied and taken back.
    const auto frame = spawnJson(R"({"components": {"Panel": {}, "MeshRenderer": {"size": null},
          "ExpandingReelSymbol": {"fadeTime": 0.5, "majorName": "M2", "backgroundFilter": ".", "symbolData": [
            {"cellsWide": 1, "cellsHigh": 1},
            {"cellsWide": 3, "cellsHigh": 3, "scales": [{"transforms": ["Piece"], "scale": [2, 2, 2]}]},
            {"cellsWide": 2, "cellsHigh": 2}]}},
        "children": {"Piece": {}}})");
    const auto symbol = frame->component<ExpandingReelSymbol>();
    EXPECT_FALSE(symbol->isEnabled());
    ASSERT_EQ(symbol->getSupportedSizeList().count(), 3);
    EXPECT_EQ(symbol->getSupportedSizeList()[1].sizeKey, "3x3");

    // Only the sounds from here on count, over both changes of size. The frames give sounds that
    // start late the time to play.
    const int before = played().count();
    symbol->setSize({}, 5, 1);
    symbol->setSize({}, 3, 3);
    frames(2);
    const List<std::string> sounds(played().begin() + before, played().end());
    EXPECT_EQ(sounds, (List<std::string>{"WinFlourish4OfAKind", "ExpandAnim", "ExpandM2"}));

    // One cell measures 1.8 each way, and its mesh is a plain quad of four vertices.
    symbol->setSize({}, 1, 1);
    EXPECT_FLOAT_EQ(symbol->currentSize.width, 1.8f);
    EXPECT_FLOAT_EQ(symbol->currentSize.height, 1.8f);
    EXPECT_EQ(frame->component<MeshRenderer>()->mesh()->vertices.count(), 4);

    symbol->setSize({}, 3, 3);
    const auto piece = frame->transform()->find("Piece");
    EXPECT_EQ(piece->localScale(), Vec3::one() * 2);
    const auto threeByThree = symbol->currentData;
    // A size without data logs an error and leaves the current data as it was.
    symbol->setSize({}, 4, 1);
    EXPECT_EQ(symbol->currentData, threeByThree);
    // The 2x2 entry lists no scales, so the piece must return to its original size and not keep
    // the 2 from 3x3.
    symbol->setSize({}, 2, 2);
    EXPECT_EQ(piece->localScale(), Vec3::one());

    // The fade takes 0.5 seconds. One frame in, the alpha has left zero but is still low; 0.6
    // seconds later it has reached 1.
    RoutineRunner::instance()->StartCoroutine(symbol->doShow());
    frames();
    EXPECT_TRUE(symbol->isEnabled());
    EXPECT_GT(frame->component<Panel>()->alpha(), 0);
    EXPECT_LT(frame->component<Panel>()->alpha(), 0.2f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(frame->component<Panel>()->alpha(), 1);

    RoutineRunner::instance()->StartCoroutine(symbol->doHide());
    // Every frame is recorded, so a flicker on the way down would be noticed. The order allows
    // equal neighbours, which the frames after the end of the fade need.
    List<float> alphas;
    for (int step = 0; step < 40; ++step) {
        frames();
        alphas.push_back(frame->component<Panel>()->alpha());
    }
    EXPECT_TRUE(std::ranges::is_sorted(alphas, std::greater<>()));
    EXPECT_EQ(alphas.back(), 0);
    // The component stays enabled for the length of the fade and switches itself and its renderer
    // off at the end.
    EXPECT_FALSE(symbol->isEnabled());
    EXPECT_FALSE(frame->component<MeshRenderer>()->isEnabled());
}

TEST_F(SymbolDressingTest, APrebuiltFrameShowsOneObjectForEachSize)
{
    expectError("currentSizeObj was null for some reason!");
    expectError("Data for a cell size of [1, 1] not found!");
    const auto frame = spawnJson(R"({"components": {"PreBuiltExpandingReelSymbol": {"symbolData": [
            {"cellsWide": 2, "cellsHigh": 2, "symbolObject": "Small"}, {"cellsWide": 3, "cellsHigh": 3, "symbolObject": "Large"}]}},
        "children": {"Small": {"components": {"MeshRenderer": {}}}, "Large": {"components": {"MeshRenderer": {}}}}})");
    const auto symbol = frame->component<PreBuiltExpandingReelSymbol>();
    const auto small = frame->transform()->find("Small")->sceneObject();
    const auto large = frame->transform()->find("Large")->sceneObject();
    // No size has been chosen yet, so there is no object to fade; the call logs the first expected
    // error and changes nothing else.
    symbol->setSymbolAlpha(0.5f);

    symbol->setSize({}, 2, 2);
    symbol->setSize({}, 3, 3);
    EXPECT_FALSE(small->isActiveSelf());
    EXPECT_TRUE(large->isActiveSelf());
    symbol->setSymbolAlpha(0.25f);
    EXPECT_FLOAT_EQ(large->component<MeshRenderer>()->material()->color().a, 0.25f);
    // There is no entry for 1x1, so the object chosen before stays on show.
    symbol->setSize({}, 1, 1);
    EXPECT_TRUE(large->isActiveSelf());

    // Enabled first, so that disabling it is a real change, which hides the current object.
    symbol->setEnabled(true);
    symbol->setEnabled(false);
    EXPECT_FALSE(large->isActiveSelf());
}

// Sets up an animal whose neck lies at the origin and whose eye lies one unit along x, so it looks
// sideways until it is turned. The camera stands at z = -10.
class FarmAnimalTest : public SymbolDressingTest {
public:
    FarmAnimalTest()
    {
        // The camera exists before the animal, and it carries the name of the reels' camera.
        spawnJson(R"({"position": [0, 0, -10]})")->setName("Camera 3 (Reels)");
        // The clips differ in length so that the tests can tell by the clock which one should be
        // playing: the jump lasts 2 seconds and a plain idle 1.
        const auto object = spawnJson(R"({"components": {
              "ClipPlayer": {"fallback": false, "clips": {"icon_pose": {"length": 0.1}, "idle_1": {"length": 1},
                "fidget_A": {"length": 0.5}, "happy_jump": {"length": 2}}},
              "HarvestiaSymbolAnimator": {"symbolAnimation": ".", "neck": "Geo/Neck", "eye": "Geo/Eye", "animalGeo": "Geo"}},
            "children": {"Geo": {"children": {"Neck": {}, "Eye": {"position": [1, 0, 0]}}}}})");
        animal = object->component<HarvestiaSymbolAnimator>();
        clips = object->component<ClipPlayer>();
    }

    Ref<HarvestiaSymbolAnimator> animal;
    Ref<ClipPlayer> clips;
};

TEST_F(FarmAnimalTest, AHappyAnimalFinishesItsClipAndGoesBackToIdling)
{
    animal->updateState(State::HAPPY);
    frames(2);
    EXPECT_TRUE(clips->isPlaying("happy_jump"));
    seconds(1);
    animal->updateState(State::HAPPY);
    // The state changes at once, but the clip does not: the jump has run for about 1 second of its
    // 2 and may finish first.
    animal->updateState(State::IDLE);
    EXPECT_EQ(animal->animationState, State::IDLE);
    seconds(0.5);
    EXPECT_TRUE(clips->isPlaying("happy_jump")) << "neither a second happy nor an idle cuts the clip short";
    // By now about 2.5 seconds have passed since the jump began, so idling has taken over. Either
    // clip will do, since a fidget is part of idling.
    seconds(1);
    EXPECT_TRUE(clips->isPlaying("idle_1") || clips->isPlaying("fidget_A"));

    // Unlike idle, this state cuts in at once with its pose.
    animal->updateState(State::ANIM_DONE);
    EXPECT_TRUE(clips->isPlaying("icon_pose"));
    // The second argument is a delay in seconds: the old state still holds after 0.5 and has given
    // way after 1.1.
    animal->updateState(State::HAPPY, 1);
    seconds(0.5);
    EXPECT_EQ(animal->animationState, State::ANIM_DONE);
    seconds(0.6);
    EXPECT_EQ(animal->animationState, State::HAPPY);
}

TEST_F(FarmAnimalTest, ItFidgetsNowAndThenButOnlyAfterPlainIdles)
{
    animal->updateState(State::IDLE);
    // The plain idles that began before each fidget began.
    List<int> idlesBeforeEachFidget;
    // Counts the idles since the last fidget; the count starts again at zero with each fidget.
    int idles = 0;
    float lastIdleTime = -1;
    bool wasFidgeting = false;
    for (int frame = 0; frame < 6000; ++frame) {
        frames();
        const bool isIdling = clips->isPlaying("idle_1");
        const float idleTime = isIdling ? clips->state("idle_1")->time : -1;
        // An idle is new when none played in the frame before, or when its time has jumped back,
        // as from 0.98 to 0.01. Without the second case, idles that follow each other directly
        // would count as one.
        idles += isIdling && (lastIdleTime < 0 || idleTime < lastIdleTime);
        lastIdleTime = idleTime;
        const bool isFidgeting = clips->isPlaying("fidget_A");
        // Only the first frame of a fidget counts. The idles are tallied above it, so one that
        // begins in the same frame still belongs to this fidget.
        if (isFidgeting && !wasFidgeting)
            idlesBeforeEachFidget.push_back(std::exchange(idles, 0));
        wasFidgeting = isFidgeting;
    }
    // With fewer than two fidgets the loop below would check nothing.
    ASSERT_GE(idlesBeforeEachFidget.count(), 2);
    EXPECT_GE(idlesBeforeEachFidget.front(), 5) << "a new animal idles five times before its first fidget";
    for (int i = 1; i < idlesBeforeEachFidget.count(); ++i)
        EXPECT_GE(idlesBeforeEachFidget[i], 2);
}

TEST_F(FarmAnimalTest, ALandedAnimalTurnsToTheCameraOnceMore)
{
    const auto geo = animal->animalGeo->transform();
    animal->updateRotation(false);
    frames(5);
    // Neck to eye is the direction of the gaze. It started along x and must now point to negative
    // z, where the camera is.
    const Vec3 facing = animal->eye->transform()->position() - animal->neck->transform()->position();
    EXPECT_NEAR(facing.x, 0, 1e-3);
    EXPECT_LT(facing.z, 0);

    // After landing, one more turn is allowed, and the flag records that it has been used.
    animal->markAsPlopped();
    animal->updateRotation(true);
    frames(2);
    EXPECT_TRUE(animal->hasRotatedAfterPlop);
    const Quat settled = geo->localRotation();
    // The rotation is undone by hand. Since an unturned animal looks sideways, a further turn
    // would show, so a rotation that stays put means that the call did nothing.
    geo->setLocalRotation({});
    animal->updateRotation(false);
    frames(5);
    EXPECT_EQ(geo->localRotation(), Quat{}) << settled.w;

    // Clearing the flag allows a turn again, but without an eye there is no gaze to aim, and the
    // animal is left as it is.
    animal->eye = {};
    animal->hasRotatedAfterPlop = false;
    animal->updateRotation(false);
    frames(5);
    EXPECT_EQ(geo->localRotation(), Quat{});
}

TEST_F(SymbolDressingTest, TheWildIndicatorShowsOneSymbolAndItsIdle)
{
    expectError("WildOverlayTransformFreeSpinSymbolIndicator():playSymbolAnimation - symbolIndex out of range!");
    const auto indicator = spawnJson(R"({"components": {"Animator": {},
          "WildOverlayTransformFreeSpinSymbolIndicator": {"idleAnimator": ".", "symbols": ["M1", "M2", "M3"],
            "particleTrail": "Trail", "SYMBOL_IDLE_ANIM_NAME": "idle", "M1_IDLE_ANIM_NAME": "idle_m1",
            "symbolIdleAnimOverrides": ["", "idle_m2"]}},
        "children": {"M1": {}, "M2": {}, "M3": {}, "Trail": {}}})")
                               ->component<WildOverlayTransformFreeSpinSymbolIndicator>();
    const auto animator = indicator->idleAnimator;
    indicator->setParticleTrailVisible(false);
    EXPECT_FALSE(indicator->particleTrail->isActiveSelf());

    // Symbol 0 takes its idle from the field made for M1, symbol 1 from the list of overrides, and
    // symbol 2, which has neither, falls back on the common idle.
    indicator->playSymbolAnimation(0, true);
    EXPECT_TRUE(animator->isInState("idle_m1"));
    EXPECT_TRUE(indicator->symbols[0]->isActiveSelf());
    EXPECT_FALSE(indicator->symbols[1]->isActiveSelf());
    indicator->playSymbolAnimation(1, true);
    EXPECT_TRUE(animator->isInState("idle_m2"));
    indicator->playSymbolAnimation(2);
    EXPECT_TRUE(animator->isInState("idle"));
    // The list holds two overrides, and asking beyond its end is allowed. Asking to play beyond
    // the three symbols, as the last line does with 3, logs the expected error.
    EXPECT_EQ(indicator->getSymbolIdleAnimOverride(5), "");

    // With this flag, playing a symbol leaves the previous one visible until turnOnSymbolVisual
    // makes the switch.
    indicator->shouldHideSymbolDurningTween = true;
    indicator->playSymbolAnimation(1);
    EXPECT_TRUE(indicator->symbols[2]->isActiveSelf()) << "the symbol waits for the end of the flight";
    indicator->turnOnSymbolVisual(1);
    EXPECT_TRUE(indicator->symbols[1]->isActiveSelf());
    EXPECT_FALSE(indicator->symbols[2]->isActiveSelf());
    indicator->playSymbolAnimation(3);
}

TEST_F(SymbolDressingTest, AWildOverlayCoversASymbolUntilItIsHidden)
{
    buildPlainMachine({addStrip({"M1", "WD", "F5"})});
    // The base texture stands in as the wild one, so that each template has an overlay to show.
    // Only M1 is hidden beneath it.
    for (const auto& info : game->symbolTemplates) {
        info->wildTexture = info->baseTexture;
        info->wildHidesSymbol = info->name == "M1";
    }
    // Takes the place of the fixture's shown() in this test and gives the symbol in a row, not its
    // name.
    const auto shown = [&](int row) { return game->engine->getVisibleSymbolsAt(0)[row]; };
    spinTo({{"reel_stops", List<int>{2}}});
    ASSERT_EQ(shown(0)->name, "M1");

    shown(0)->showWild();
    const auto animator = shown(0)->animator();
    EXPECT_TRUE(animator->isWildShowing());
    EXPECT_TRUE(animator->sceneObject()->findDescendant("Wild Overlay")->isActiveSelf());
    shown(0)->hideWild();
    EXPECT_FALSE(animator->isWildShowing());
    EXPECT_FALSE(animator->sceneObject()->findDescendant("Wild Overlay")->isActiveSelf());

    // A plain wild of a game that overlays its wilds wears the overlay while it wins, and only then.
    game->isWdSymbolUsingWildOverlay = true;
    shown(1)->animateOutcome({});
    EXPECT_TRUE(shown(1)->animator()->isWildShowing());
    // The overlay belongs to the winning animation, so it is checked again once nothing is
    // animating.
    ASSERT_TRUE(runUntil([&] { return game->engine->animationCount == 0; }));
    EXPECT_FALSE(shown(1)->animator()->isWildShowing());
}

} // namespace
} // namespace casino
