/*
 * Checks modules that change when reels stop, how long a spin or game end waits, whether a feature
 * is enabled for a bet, how symbols are pooled and which layer landed symbols are drawn on. Tests
 * add a module to the shared game or to a stripped-down free-spin game, then call its hooks
 * directly and compare times, animator states, pool sizes or layers. Times are checked just before
 * and just after the due moment, or as differences with a small tolerance. Several modules keep
 * state between calls, such as the previous bet, the checkpoint or the previous layer, so the
 * calls in a test build on one another.
 */
#include "slots/data/SlotGameData.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include <algorithm>

#include "core/scene/Layers.h"
#include "media/audio/AudioInfo.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/data/ReelSetData.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/layout/AdjustReelTimingModule.h"
#include "slots/modules/layout/CheckWagerToEnableFeatureModule.h"
#include "slots/modules/layout/DelayOnGameEndModule.h"
#include "slots/modules/layout/PrecacheSymbolsModule.h"
#include "slots/modules/layout/ReelGameSpinDelayModule.h"
#include "slots/modules/layout/ReelTimingBasedOnConditionModule.h"
#include "slots/modules/layout/UpdateLayerOnBonusSymbolLand.h"
#include "slots/modules/layout/UpdateLayerOnSymbolLand.h"
#include "slots/modules/layout/WaitForSoundChannelToEndGameModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

/// Free spins without their start-up, which only host a module.
class BareFreeSpins : public FreeSpinGame {
protected:
    // Both hooks are empty so that creation and per-frame work of the real free-spin game does not
    // run. A test must therefore fill in by hand the fields its module reads, such as endlessMode
    // or the symbol templates.
    void onCreate() override {}
    void update() override {}
};

class LayoutAndTimingModulesTest : public MutationModuleTest {
public:
    void SetUp() override
    {
        // The base set-up comes first because the loop below adds templates to the game.
        MutationModuleTest::SetUp();
        // M1X contains the name M1 without being that symbol, which lets the layer test tell an
        // exact match from a partial one.
        for (const char* name : {"SC", "M1X"}) {
            const auto info = makeShared<SymbolInfo>();
            info->name = name;
            info->baseTexture = Texture::find("art/star");
            game->symbolTemplates.push_back(info);
        }
    }

    void loadSounds()
    {
        // The audio kit is created and given a few frames before the sound list is loaded from the
        // server's global audio data. The resource is dereferenced without a check, so it has to
        // exist.
        instantiate(Templates::load("kit/audio"));
        frames(6);
        AudioInfo::populateAll(JSON::parse(*Resources::read("server/audio"))->getJSON("global")->getJsonArray("audio"));
    }

    /// The gaps between the stops of three reels, each stop a step of its own.
    List<float> stopGaps()
    {
        // The first reel has no pause and the next two have 500 each, so both gaps start from the
        // same value and can be compared alike.
        spinTo({{"reel_stops", List<int>(3, 0)}, {"reel_timing", List<int>{0, 500, 500}}});
        // Reads entries 1 to 3 of the stop times, so a spin must have recorded at least four;
        // entry 0 takes no part in the gaps.
        return {game->stopTimes.at(2) - game->stopTimes.at(1), game->stopTimes.at(3) - game->stopTimes.at(2)};
    }

    /// An animation step whose state is `state`, with a sound of the same name.
    static AnimationListController::AnimationInformationList stepOf(const Ref<Animator>& animator, std::string state)
    {
        AnimationListController::AnimationInformation step;
        step.targetAnimator = animator;
        step.ANIMATION_NAME = state;
        // The sound is the same for whatever state is passed in, so a test can tell that a step
        // played its sound by looking for this one name.
        step.soundsPlayedDuringAnimation.audioInfoList.push_back({.SOUND_NAME = "rollup_default_end"});
        return {{step}};
    }
};

TEST_F(LayoutAndTimingModulesTest, EachTimingModuleAddsItsAmountOncePerReelOfAStop)
{
    buildReels(3);
    // Measured before the modules are added, so that the later difference holds nothing but their
    // adjustments.
    const List<float> plain = stopGaps();
    for (const float amount : {0.1f, 0.2f})
        addModule<AdjustReelTimingModule>([&](auto& module) { module.adjustmentAmount = amount; });
    const List<float> adjusted = stopGaps();
    // Two modules of 0.1 and 0.2 seconds must add 0.3 to each gap. Were an amount applied twice
    // for a reel, the gap would grow by at least 0.4, well outside the tolerance of 0.02.
    for (int gap = 0; gap < 2; ++gap)
        EXPECT_NEAR(adjusted[gap] - plain[gap], 0.3, 0.02);
}

TEST_F(LayoutAndTimingModulesTest, AConditionalTimingReplacesThePauseOnlyWhereItsConditionCanBeJudgedAndHolds)
{
    buildReels(3);
    const auto reels = game->engine->getReelArray();
    const Ref<BareFreeSpins> freeSpins = spawn<BareFreeSpins>();
    // Earlier modules stay on the host when another is attached. They do not disturb the checks,
    // because each question goes straight to the module just returned.
    const auto attach = [&](const Ref<ReelGame>& host, ReelTimingBasedOnConditionModule::TimingCondition condition,
                            int reelID, List<Ref<SceneObject>> objects = {}) {
        host->sceneObject()->setActive(false);
        const auto module = host->sceneObject()->addComponent<ReelTimingBasedOnConditionModule>();
        module->condition = condition;
        // Reel IDs count from 1, so 3 means reels[2], while -1 sets no particular reel.
        module->reelID = reelID;
        module->sceneObjectArray = std::move(objects);
        host->sceneObject()->setActive(true);
        return module;
    };
    using Condition = ReelTimingBasedOnConditionModule::TimingCondition;

    // Both values of the flag are tried against both conditions, so a module that gave a fixed
    // answer would fail in one of the passes.
    for (const bool endless : {true, false}) {
        freeSpins->endlessMode = endless;
        const auto whenEndless = attach(freeSpins, Condition::EndlessModeTrue, 3);
        EXPECT_EQ(whenEndless->shouldReplaceDelaySpecificReelStop(reels[2]), endless);
        EXPECT_FALSE(whenEndless->shouldReplaceDelaySpecificReelStop(reels[1])) << "another reel";
        EXPECT_EQ(
            attach(freeSpins, Condition::EndlessModeFalse, -1)->shouldReplaceDelaySpecificReelStop(reels[0]), !endless);
    }
    // The base game has no endless mode to ask, and keeps its pause either way.
    EXPECT_FALSE(attach(game, Condition::EndlessModeTrue, -1)->shouldReplaceDelaySpecificReelStop(reels[0]));
    EXPECT_FALSE(attach(game, Condition::EndlessModeFalse, -1)->shouldReplaceDelaySpecificReelStop(reels[0]));

    const Ref<SceneObject> on = SceneObject::create("On");
    const Ref<SceneObject> off = SceneObject::create("Off");
    off->setActive(false);
    // Entry 0 belongs to the first reel and is active, entry 1 to the second and is inactive. The
    // third reel lies past the end of the list of two and keeps its normal pause.
    const auto byObject = attach(game, Condition::SceneObjectArrayIndexedByReelID, -1, {on, off});
    EXPECT_TRUE(byObject->shouldReplaceDelaySpecificReelStop(reels[0]));
    EXPECT_FALSE(byObject->shouldReplaceDelaySpecificReelStop(reels[1]));
    EXPECT_FALSE(byObject->shouldReplaceDelaySpecificReelStop(reels[2])) << "a reel without an entry";
}

TEST_F(LayoutAndTimingModulesTest, TheSpinAndGameEndWaitsLastTheirTimeAndTheChannelWaitEndsAtOnceWhenSilent)
{
    buildReels(1);
    // Keeps its default settings, so the half second expected below is the module's own default.
    const auto delay = addModule<ReelGameSpinDelayModule>([](auto&) {});
    const auto end = addModule<DelayOnGameEndModule>([](auto& module) { module.delayTime = 0.7f; });
    const auto channel = addModule<WaitForSoundChannelToEndGameModule>([](auto& module) { module.channelName = "x"; });
    // Brackets the end of a routine: it must still run 0.05 seconds before the given length and be
    // finished 0.05 seconds after it.
    const auto lasts = [&](Routine routine, double length) {
        const Shared<RuxoCoroutine> running = game->StartCoroutine(std::move(routine));
        seconds(length - 0.05);
        EXPECT_FALSE(running->isFinished());
        seconds(0.1);
        EXPECT_TRUE(running->isFinished());
    };
    lasts(delay->executeOnPreSpin(), 0.5);
    lasts(end->executeOnGameEnd(), 0.7);
    // No time is stepped between start and check, so the routine has to finish inside
    // StartCoroutine itself when nothing plays on the channel.
    EXPECT_TRUE(game->StartCoroutine(channel->executeOnGameEnd())->isFinished());
}

TEST_F(LayoutAndTimingModulesTest, TheFeatureGateFollowsTheBetAcrossTheCheckpoint)
{
    loadSounds();
    buildReels(1);
    const Ref<Animator> gate = SceneObject::create("Gate", game->transform())->addComponent<Animator>();
    const auto module = addModule<CheckWagerToEnableFeatureModule>([&](auto& wager) {
        wager.featureOn = stepOf(gate, "feature_on");
        wager.featureOff = stepOf(gate, "feature_off");
        wager.checkpointWager = 500;
    });
    // Makes one bet change and reports which gate state was entered and whether the step's sound
    // was heard. Resetting the gate to idle and clearing the sounds first keeps results of the
    // previous call out; an empty state name means the gate did not move.
    const auto betTo = [&](int64_t bet) {
        Sounds::instance().clearPlayed();
        gate->play("idle");
        // The game's wager is updated before the module is told, so both sources agree during the
        // call.
        game->currentWager = bet;
        module->executeOnWagerChange(bet);
        frames(2);
        const List<std::string> played = Sounds::instance().played();
        return std::pair<std::string, bool>{gate->isInState("feature_on") ? "on"
                : gate->isInState("feature_off")                          ? "off"
                                                                          : "",
            played.contains("rollup_default_end")};
    };
    game->currentWager = 400;
    // A change is judged against the previous bet, so the starting value is set by hand to lie
    // below the checkpoint of 500.
    module->oldWager = 400;
    // 400 to 500 reaches the checkpoint and switches on, so the checkpoint itself counts as
    // enabled. 500 to 600 stays on the same side and plays nothing, and 600 to 400 drops below and
    // switches off.
    EXPECT_EQ(betTo(500), (std::pair<std::string, bool>{"on", true}));
    EXPECT_EQ(betTo(600), (std::pair<std::string, bool>{"", false}));
    EXPECT_EQ(betTo(400), (std::pair<std::string, bool>{"off", true}));

    // The game start and the end of a big win show the feature again, silently, and never switch it off.
    for (const int64_t bet : {600, 400}) {
        Sounds::instance().clearPlayed();
        gate->play("idle");
        game->currentWager = bet;
        module->executeOnExecuteOnBigWinEnd();
        frames(2);
        // At 600 the feature state is shown again without its sound; at 400 the gate just stays
        // idle.
        EXPECT_EQ(gate->isInState("feature_on"), bet >= 500);
        EXPECT_FALSE(gate->isInState("feature_off"));
        EXPECT_TRUE(Sounds::instance().played().empty());
    }
}

TEST_F(LayoutAndTimingModulesTest, TheCheckpointComesFromTheBaseReelSetAndStaysWhenItIsMissing)
{
    buildReels(1);
    // The key picks one entry from the checkpoint wagers of the reel set, here wd with 500.
    const auto module =
        addModule<CheckWagerToEnableFeatureModule>([](auto& wager) { wager.checkpointWagerKey = "wd"; });
    const std::string reelSet = "gated";
    game->slotGameData = makeShared<SlotGameData>(JSON::parse(
        R"({"key_name": "test01", "reel_sets": [{"key_name": "gated", "reels": [], "checkpoint_wager": {"wd": 500}}]})"));
    // Asking whether the hook is needed is also what reads the checkpoint: the value is in place
    // right after this call, without the hook itself having run.
    EXPECT_TRUE(module->needsToExecuteOnSlotGameStartedNoCoroutine(
        JSON::parse(JsonValue(JsonFields{{"base_reel_set", reelSet}}).text())));
    EXPECT_EQ(module->checkpointWager, 500);
    // A base reel set that is not in the game data leaves the earlier 500 untouched, and the hook
    // is still wanted.
    EXPECT_TRUE(module->needsToExecuteOnSlotGameStartedNoCoroutine(JSON::parse(R"({"base_reel_set": "none"})")));
    EXPECT_EQ(module->checkpointWager, 500);
}

TEST_F(LayoutAndTimingModulesTest, PrecachingFillsThePoolAtOnceOnLoadAndAnInstanceAFrameInFreeSpins)
{
    buildReels(1);
    // Counts a game's pooled animators for one symbol name, skipping empty entries in the pool.
    const auto pooled = [&](const Ref<ReelGame>& host, const std::string& name) {
        return std::ranges::count_if(host->getAllCachedSymbolAnimators(),
            [&](const Ref<SymbolAnimator>& animator) { return animator && animator->info->name == name; });
    };
    const auto setUp = [](PrecacheSymbolsModule& module) { module.cacheInformation = {{"M1", 3}, {"M2", 0}}; };

    const auto onLoad = addModule<PrecacheSymbolsModule>(setUp);
    // The pool may already hold M1 animators from building the reels, so the test compares growth
    // and not the total.
    const long before = pooled(game, "M1");
    game->StartCoroutine(onLoad->executeOnBaseGameLoad(nullptr));
    // Checked before a frame has passed, so all three instances must be created within the start
    // of the routine.
    EXPECT_EQ(pooled(game, "M1") - before, 3);
    frames(2);
    EXPECT_EQ(timesLogged("Caching 3 M1 symbols."), 1);
    // A count of zero is still logged, though it adds nothing to the pool.
    EXPECT_EQ(timesLogged("Caching 0 M2 symbols."), 1);
    EXPECT_FALSE(onLoad->needsToExecuteOnSlotGameStartedNoCoroutine(nullptr)) << "a base game fills only on load";

    const Ref<BareFreeSpins> freeSpins = spawn<BareFreeSpins>();
    // The bare free-spin game skips its own start-up, so it borrows the data, templates and cache
    // object it needs to create symbols.
    freeSpins->slotGameData = game->slotGameData;
    freeSpins->symbolTemplates = game->symbolTemplates;
    freeSpins->symbolCacheSceneObject = game->symbolCacheSceneObject;
    freeSpins->sceneObject()->setActive(false);
    const auto onStart = freeSpins->sceneObject()->addComponent<PrecacheSymbolsModule>();
    setUp(*onStart);
    freeSpins->sceneObject()->setActive(true);
    ASSERT_TRUE(onStart->needsToExecuteOnSlotGameStartedNoCoroutine(nullptr));
    onStart->executeOnSlotGameStartedNoCoroutine(nullptr);
    List<long> counts;
    for (int frame = 0; frame < 4; ++frame) {
        // The sample is taken before the frame is stepped: 1 straight after the start, then 2 and
        // 3, and the last sample stays at 3 because the requested number is reached. Starting at 1
        // also shows that the base game's pooled symbols are not counted here.
        counts.push_back(pooled(freeSpins, "M1"));
        frames(1);
    }
    EXPECT_EQ(counts, (List<long>{1, 2, 3, 3}));
    EXPECT_EQ(pooled(freeSpins, "M2"), 0);
}

TEST_F(LayoutAndTimingModulesTest, LandingSymbolsAreLiftedByNameOrAsScattersAndPutBack)
{
    const std::string strip = addStrip({"M1_Flattened", "SC", "M1X", "F5", "F6", "M1"});
    buildPlainMachine({strip});
    const auto module = addModule<UpdateLayerOnSymbolLand>([](auto& lift) {
        lift.symbolName = "M1";
        lift.layerIndex = Layers::ID_SLOT_OVERLAY;
        lift.shouldResetSymbolAfterAnimation = true;
    });
    // Stop 2 puts strip entries 0 to 2 in view: a flattened form of the symbol, a scatter and a
    // symbol that merely contains its name.
    spinTo({{"reel_stops", List<int>{2}}});
    ASSERT_EQ(shown(0), (Names{"M1_Flattened", "SC", "M1X"}));
    const auto reel = game->engine->getReelArray().front();
    // Takes a snapshot of layers keyed by symbol name, which works because the three visible
    // symbols have different names.
    const auto layersByName = [&] {
        OrderedMap<std::string, int> layers;
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
            layers.set(symbol->name, symbol->sceneObject()->layer());
        return layers;
    };
    const OrderedMap<std::string, int> landed = layersByName();
    run(module->executeOnSpecificReelStop(reel));
    const OrderedMap<std::string, int> lifted = layersByName();
    for (const auto& [name, layer] : lifted) {
        // The plain name is accepted beside the flattened one, and a lifted name is never looked
        // up in the earlier snapshot, so the check holds under either name.
        const bool isLifted = name == "SC" || name == "M1_Flattened" || name == "M1";
        EXPECT_EQ(layer, isLifted ? Layers::ID_SLOT_OVERLAY : landed.at(name)) << name;
    }

    // M1X was not lifted, so it is moved to another layer by hand; otherwise the reset's effect on
    // it could not be seen.
    reel->visibleSymbols[2]->sceneObject()->setLayer(Layers::ID_SLOT_FOREGROUND);
    module->executeOnPreSpinNoCoroutine();
    // The reset takes back every name that holds the symbol's, and only those.
    for (const auto& [name, layer] : layersByName()) {
        // The reset matches by containing the name, which is wider than the match used for
        // lifting: M1X goes to the remembered layer too, while the scatter stays on the overlay.
        const int expected = name.find("M1") != std::string::npos ? module->previousLayer
            : name == "SC"                                        ? Layers::ID_SLOT_OVERLAY
                                                                  : landed.at(name);
        EXPECT_EQ(layer, expected) << name;
    }

    // After a slam stop nothing is lifted, since the animations that put symbols back are cut short.
    game->engine->isSlamStopPressed = true;
    // Puts all visible symbols on the reel layer first, so that a single lift after the slam stop
    // would show up.
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
        symbol->sceneObject()->setLayer(Layers::ID_SLOT_REELS);
    run(module->executeOnSpecificReelStop(reel));
    for (const auto& [name, layer] : layersByName())
        EXPECT_EQ(layer, Layers::ID_SLOT_REELS) << name;
}

TEST_F(LayoutAndTimingModulesTest, BonusSymbolsRiseOnlyOnAnAnticipationReel)
{
    const std::string strip = addStrip({"BN", "SC", "M1", "F5"});
    buildPlainMachine({strip});
    const auto module =
        addModule<UpdateLayerOnBonusSymbolLand>([](auto& lift) { lift.SHOULD_USE_SLOT_REELS_OVERLAY_LAYER = true; });
    // Stop 1 wraps round the strip of four and shows F5, BN and SC, so one symbol that must not
    // rise is in view beside the two that must.
    spinTo({{"reel_stops", List<int>{1}}});
    const auto reel = game->engine->getReelArray().front();
    // The same reel with the same symbols is refused until it is marked as an anticipation reel,
    // so the mark alone makes the difference.
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reel));
    reel->setAnticipationReel(true);
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reel));
    run(module->executeOnSpecificReelStop(reel));
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        const bool rises = symbol->name == "BN" || symbol->name == "SC";
        EXPECT_EQ(symbol->sceneObject()->layer() == Layers::ID_SLOT_REELS_OVERLAY, rises) << symbol->name;
    }
}

} // namespace
} // namespace casino
