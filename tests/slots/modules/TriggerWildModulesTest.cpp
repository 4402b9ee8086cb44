#include "slots/modules/triggerwild/BaseTWModule.h"
#include "slots/modules/triggerwild/TWFlyInLeftAndRightFeatureModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "platform/base/Log.h"
#include "slots/engine/reels/SlotReel.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

namespace casino {
namespace {

class TriggerWildModulesTest : public MutationModuleTest {
public:
    /// Three reels; the middle one stops with a trigger wild in its bottom row.
    void buildTriggerReels()
    {
        addSymbolTemplates({"TW", "TWWD"});
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        const std::string trigger = addStrip({"TW", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine({plain, trigger, plain});
        spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    }

    /// From the bottom, as the server counts rows.
    std::string cell(int reel, int row) { return shown(reel)[shown(reel).count() - 1 - row]; }

    void loadMutations(const std::string& mutations)
    {
        game->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": " + mutations + "}"));
    }
};

class ExposedBaseTWModule : public BaseTWModule {
public:
    using BaseTWModule::triggerWildsFound;
};

TEST_F(TriggerWildModulesTest, TheTriggerLandsAtTheStopOfTheReelItIsSearchedOn)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) { tw.TRIGGER_REEL = 1; });
    const auto reels = game->engine->getReelArray();
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[0])) << "the reel with id 1 is not the trigger reel";
    EXPECT_TRUE(module->triggerWildsFound) << "any stop that sees the trigger notes it";
    EXPECT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[2]));

    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    EXPECT_FALSE(module->triggerWildsFound);
}

TEST_F(TriggerWildModulesTest, FlightsChangeTheirCellsReelByReelFromTheBottomAndTheWinsWaitForTheLast)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) {
        tw.TRIGGER_REEL = 1;
        tw.TIME_BETWEEN_MUTATIONS = 0.2f;
        tw.PRE_MUTATIONS_WAIT = 0.1f;
        tw.MUTATION_ANIMATION_LENGTH = 0.3f;
        tw.PRE_MUTATION_SYMBOL_RELEASE_DELAY = 0.1f;
    });
    module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_2_position_0": "WD", "reel_0_position_2": "WD",
        "reel_0_position_0": "WD", "reel_7_position_0": "WD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());

    // Each flight changes its cell 0.4 s after it starts, and the flights start 0.2 s apart.
    seconds(0.45);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 2), cell(2, 0)}), (Names{"WD", "F5", "M1"}));
    seconds(0.2);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 2), cell(2, 0)}), (Names{"WD", "WD", "M1"}));
    EXPECT_FALSE(presenting->isFinished()) << "the last cell has not changed yet";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ(cell(2, 0), "WD");
    EXPECT_EQ(cell(1, 0), "TW") << "without an outcome name the trigger keeps its symbol";
    frames(10);
    EXPECT_TRUE(game->getSymbolInstance("TWWD") != nullptr) << "the flights hand their wilds back";
}

TEST_F(TriggerWildModulesTest, OneMutateSoundAtATimeLeavesLaterFlightsSilentWhileItPlays)
{
    buildTriggerReels();
    loadMarkerSounds({{"trigger_symbol_effect", "marker_mutate"}});
    const auto module = addModule<ExposedBaseTWModule>([&](auto& tw) {
        tw.TRIGGER_REEL = 1;
        tw.TIME_BETWEEN_MUTATIONS = 0.1f;
        tw.TW_SYMBOL_MUTATE_ANIM_SOUND.clear();
    });
    for (const bool oneAtATime : {false, true}) {
        SCOPED_TRACE(oneAtATime);
        module->playOneTWMutationSoundAtATime = oneAtATime;
        module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
        loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_0_position_1": "WD",
            "reel_2_position_0": "WD"}])");
        Sounds::instance().clearPlayed();
        run(module->executeOnReelsStoppedCallback());
        frames(2);
        EXPECT_EQ(timesPlayed("marker_mutate"), oneAtATime ? 1 : 3);
        seconds(5);
    }
}

TEST_F(TriggerWildModulesTest, AnOutcomeWithoutATriggerWildGridChangesNothing)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) { tw.TRIGGER_REEL = 1; });
    module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
    loadMutations(R"([{"type": "multi_reel_replacement", "reels": [0], "symbol": "WD"}])");
    const Names before = shown(0);
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    expectError("The mutations came down from the server incorrectly. The backend is broken.");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(0), before);
}

TEST_F(TriggerWildModulesTest, FlyInsComeFromTheSideOfTheirReelAndTheWinsWaitForEveryCellAndTrigger)
{
    buildTriggerReels();
    const Ref<SceneObject> bolt = SceneObject::create("Bolt", game->transform());
    bolt->addComponent<MoveObjectAlongPath>();
    bolt->setActive(false);
    const auto module = addModule<TWFlyInLeftAndRightFeatureModule>([&](auto& fly) {
        fly.twAnimationTemplate = bolt;
        fly.mutationRevealAnimTemplate = SceneObject::create("Strike", game->transform());
        fly.mutationRevealAnimTemplate->setActive(false);
        fly.leftMotionStartLocation = SceneObject::create("Left", game->transform());
        fly.rightMotionStartLocation = SceneObject::create("Right", game->transform());
        fly.middleReelIndex = 1;
        fly.TW_MOVE_ALONG_TWEEN_TIME = 0.5f;
        fly.TW_ANIMATION_TIME_1 = 0.3f;
        fly.TW_ANIMATION_TIME_2 = 0.2f;
        fly.TW_OUTCOME_ANIMATION_SHOW_TIME = 0.25f;
    });
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_1": "TWWD", "reel_2_position_0": "TWWD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());

    seconds(0.25);
    List<float> sides;
    for (const Ref<MoveObjectAlongPath>& flying : game->sceneObject()->componentsInChildren<MoveObjectAlongPath>()) {
        if (flying->isAnimating)
            sides.push_back(flying->transform()->localScale().x);
    }
    EXPECT_EQ(sides, (List<float>{1, -1})) << "reel 0 is served from the left, reel 2 (past the middle) mirrored";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ((Names{cell(0, 1), cell(2, 0), cell(1, 0)}), (Names{"TWWD", "TWWD", "TWWD"}));
}

TEST_F(TriggerWildModulesTest, AnEmptyFlyInGridStillTurnsTheTriggers)
{
    buildTriggerReels();
    const auto module = addModule<TWFlyInLeftAndRightFeatureModule>([](auto& fly) {
        fly.TW_OUTCOME_ANIMATION_SHOW_TIME = 0.25f;
        fly.POST_MUTATION_WAIT = 0.1f;
    });
    loadMutations(R"([{"type": "trigger_replace_multi"}])");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(1, 0), "TWWD");
    EXPECT_EQ(cell(0, 0), "M1");
}

} // namespace
} // namespace casino
