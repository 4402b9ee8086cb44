/*
 * Grows reels to the heights that a mutation names and sets them back before the next spin. SetUp
 * builds three short reels and a taller strip, and attach gives the module a table of growing
 * steps and one of shrinking steps. expand then lands a mutation and runs the step before the
 * reels stop, after which the tests compare the visible symbols with the heights the module keeps.
 * Sounds, anticipation names and the feature symbol's loop build on the same setup.
 */
#include "slots/modules/expansion/SymbolRandomReelExpander.h"
#include "media/audio/AudioInfo.h"
#include "platform/animation/Animator.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/engine/reels/SlotReel.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include <algorithm>

namespace casino {
namespace {

class ExpanderProbe : public SymbolRandomReelExpander {
public:
    using SymbolRandomReelExpander::currentReelHeights;
    using SymbolRandomReelExpander::stopFeatureSymbolLoop;
};

/// Three reels on the strips "strip1" to "strip3", each of which can grow onto "strip4".
class SymbolRandomReelExpanderTest : public MutationModuleTest {
public:
    // The strips are named in the order they are added, so the three plain ones have to come
    // before the tall one. The module finds a reel's own strip as "strip" and its number from 1.
    void SetUp() override
    {
        MutationModuleTest::SetUp();
        const Names plain{"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"};
        buildPlainMachine({addStrip(plain), addStrip(plain), addStrip(plain)});
        tall = addStrip({"WD", "BN", "WD", "M1", "WD", "BN", "WD", "M1"});
        for (int reel = 0; reel < 3; ++reel)
            animators.push_back(SceneObject::create("Reel Animator", game->transform())->addComponent<Animator>());
    }

    static AnimationListController::AnimationInformationList stepOf(
        const Ref<Animator>& animator, std::string state, std::string sound = {})
    {
        AnimationListController::AnimationInformation step;
        step.targetAnimator = animator;
        step.ANIMATION_NAME = std::move(state);
        // A blocking step makes the module wait for the animation, which the restore test relies
        // on to catch the routine unfinished.
        step.isBlockingModule = true;
        // Without this check, a step with no sound would still list one with an empty name.
        if (!sound.empty())
            step.soundsPlayedDuringAnimation.audioInfoList.push_back({.SOUND_NAME = sound});
        return {{step}};
    }

    /// Each reel grows from 3 to 4 and to 5 on the tall strip, and plays "to_<height>" as it does.
    Ref<ExpanderProbe> attach(const std::function<void(ExpanderProbe&)>& setUp = {})
    {
        return addModule<ExpanderProbe>([&](ExpanderProbe& module) {
            module.numberOfReels = 3;
            module.defaultReelStripFormat = "strip";
            module.expansionMutationKey = "symbol_random_reel_expander";
            module.expandPreReelsStoppedSpinning = true;
            module.POST_PREEXPANSION_DELAY = 0.2f;
            for (int reel = 0; reel < 3; ++reel) {
                ExpandingReelData data{.reelExpansionAnimator = animators[reel], .reelStripKeyName = tall};
                // Growth is listed only from height 3, so a reel that already stands at 4 has no
                // way to 5.
                for (const int height : {4, 5})
                    data.reelExpansionAnimations.push_back({.fromHeightValue = 3,
                        .toHeightValue = height,
                        .preExpansionAnimationInfo = stepOf(animators[reel], "before", "grow_sound"),
                        .animationInfo = stepOf(animators[reel], "to_" + toText(height), "grow_sound")});
                module.expandingReelData.push_back(data);
                // Shrinking steps are listed under the height a reel is leaving, given in both
                // fields: a reel at 4 plays back_4, one still at 3 has rest_3.
                ExpandingReelData back{.reelExpansionAnimator = animators[reel]};
                back.reelExpansionAnimations.push_back(
                    {.fromHeightValue = 3, .toHeightValue = 3, .animationInfo = stepOf(animators[reel], "rest_3")});
                back.reelExpansionAnimations.push_back(
                    {.fromHeightValue = 4, .toHeightValue = 4, .animationInfo = stepOf(animators[reel], "back_4")});
                module.shrinkingReelData.push_back(back);
            }
            // The test's own changes come last, so they override the defaults above.
            if (setUp)
                setUp(module);
        });
    }

    // The heights are JSON members placed after a comma, so at least one is needed. They count
    // reels from 0, as in "reel_0": 4.
    void expand(const Ref<ExpanderProbe>& module, const std::string& heights)
    {
        land(R"([{"type": "symbol_random_reel_expander", )" + heights + "}]");
        ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
        run(module->executePreReelsStopSpinning());
    }

    List<int> shownHeights() const
    {
        // Heights are counted from the symbols on the reels and not taken from the module, so they
        // can be checked against its own record.
        List<int> heights;
        for (const auto& reel : game->engine->getReelArray())
            heights.push_back(reel->visibleSymbols.count());
        return heights;
    }

    std::string tall;
    List<Ref<Animator>> animators;
};

TEST_F(SymbolRandomReelExpanderTest, HeightsAreReadUpToTheFirstReelWithoutOneAndEachGrowsByItsOwnAnimation)
{
    const auto module = attach();
    expand(module, R"("reel_0": 4, "reel_2": 5)");
    EXPECT_EQ(shownHeights(), (List<int>{4, 3, 3})) << "the heights stop at the first reel that has none";
    EXPECT_EQ(module->currentReelHeights.valueOr(0), 4);
    // The animation may already have ended when the routine returns, so either state is accepted.
    EXPECT_TRUE(animators[0]->isInState("to_4") || animators[0]->isInState("not_animating"));
    EXPECT_EQ(game->engine->getReelArray()[0]->reelData->reelStripKeyName, tall);

    // A height that has no animation from the reel's own leaves it alone.
    expand(module, R"("reel_0": 5, "reel_1": 6)");
    // Reel 0 would need a step from 4 to 5 and reel 1 one from 3 to 6. Neither is listed, so both
    // the reels and the recorded heights stay.
    EXPECT_EQ(shownHeights(), (List<int>{4, 3, 3}));
    EXPECT_EQ(module->currentReelHeights.valueOr(1), 3);
}

TEST_F(SymbolRandomReelExpanderTest, WithOneSoundAPassOnlyTheFirstReelsListIsHeard)
{
    instantiate(Templates::load("kit/audio"));
    frames(6);
    AudioInfo::populateAll(JSON::parse(*Resources::read("server/audio"))->getJSON("global")->getJsonArray("audio"));
    const auto module = attach([](auto& expander) { expander.shouldOnlyPlayExpansionSoundOnce = true; });
    // Sounds from setting up the audio are dropped, so the count below covers the expansion alone.
    Sounds::instance().clearPlayed();
    expand(module, R"("reel_0": 4, "reel_1": 5)");
    frames(2);
    EXPECT_EQ(shownHeights(), (List<int>{4, 5, 3}));
    // Two reels grow, each with a sound before and during its growth, which would make four. One
    // sound in each of the two passes leaves two.
    EXPECT_EQ(std::ranges::count(Sounds::instance().played(), std::string("grow_sound")), 2) << "one a pass";
}

TEST_F(SymbolRandomReelExpanderTest, TheAnticipationIsNamedByTheHeightOfTheReelThatTriggersIt)
{
    const auto module = attach();
    expand(module, R"("reel_0": 4, "reel_1": 5)");
    const struct {
        JsonFields triggers;
        const char* name;
    } cases[] = {
        {{{"2", JsonFields{{"symbol", 1}}}}, "1x3"},
        {{{"2", JsonFields{{"reel", 1}}}}, "1x4"},
        {{{"2", JsonFields{{"reel", 2}}}, {"3", JsonFields{{"reel", 1}}}}, "1x5"},
        {{{"2", JsonFields{{"reel", 3}}}}, "1x3"},
    };
    // The heights are now 4, 5 and 3, and a trigger names its reel from 1, so reel 2 gives 1x5.
    // With two triggers, the one under "2" decides, and a trigger without a reel gives 1x3.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        game->setOutcomeNoExtraProcessing(outcomeOf({{"anticipation_info", JsonFields{{"triggers", each.triggers}}}}));
        ASSERT_TRUE(module->needsToGetFeatureAnicipationNameFromModule());
        EXPECT_EQ(module->getFeatureAnticipationNameFromModule(), each.name);
    }
    // The height is set by hand because no listed step reaches 6. It has no anticipation name, so
    // the result is empty.
    module->currentReelHeights.set(0, 6);
    game->setOutcomeNoExtraProcessing(
        outcomeOf({{"anticipation_info", JsonFields{{"triggers", JsonFields{{"2", JsonFields{{"reel", 1}}}}}}}}));
    EXPECT_EQ(module->getFeatureAnticipationNameFromModule(), "");
}

TEST_F(SymbolRandomReelExpanderTest, ARestoreResetsEveryListedReelAndPlaysWhatLeavesItsHeight)
{
    const auto module = attach([](auto& expander) { expander.shouldResetReelsPreSpin = true; });
    expand(module, R"("reel_0": 4)");
    ASSERT_EQ(shownHeights(), (List<int>{4, 3, 3}));
    // The untouched reel gets a strip of the changed reel's kind, to see it set back too.
    const auto reels = game->engine->getReelArray();
    // The module still records height 3 for this reel, so its strip is put back only if the
    // restore covers reels that never grew.
    reels[2]->setReelDataWithoutRefresh(makeShared<ReelData>(tall, 3), 3, 0);
    reels[2]->refreshReelWithReelData(true);

    // The question has a side effect: asking it also tells the feature symbol's loop to stop,
    // which the next check confirms.
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    EXPECT_TRUE(module->stopFeatureSymbolLoop);
    const Shared<RuxoCoroutine> restoring = game->StartCoroutine(module->executeOnPreSpin());
    // Waiting for the state itself catches the animation while it plays; running the routine to
    // its end could miss it.
    EXPECT_TRUE(runUntil([&] { return animators[0]->isInState("back_4"); }));
    EXPECT_FALSE(restoring->isFinished()) << "the way back is waited for";
    ASSERT_TRUE(runUntil([&] { return restoring->isFinished(); }));
    EXPECT_EQ(shownHeights(), (List<int>{3, 3, 3}));
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(reels[reel]->reelData->reelStripKeyName, "strip" + toText(reel + 1));
        EXPECT_EQ(module->currentReelHeights.valueOr(reel), 3);
    }
    EXPECT_FALSE(animators[1]->isInState("back_4"));
}

TEST_F(SymbolRandomReelExpanderTest, TheFeatureSymbolAnticipatesUntilTheNextSpinStarts)
{
    const auto module = attach([](auto& expander) {
        expander.expandPreReelsStoppedSpinning = false;
        expander.expandOnReelsStoppedSpinning = true;
        expander.FEATURE_SYMBOL = "BN";
        expander.featureReel = 0;
    });
    land(R"([{"type": "symbol_random_reel_expander", "reel_0": 4}])");
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning()) << "it finds the mutation, but grows at the stop";
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    // The plain strips hold no BN, so one is placed on the feature reel before the stop step looks
    // for it.
    game->engine->getReelArray()[0]->visibleSymbols[0]->mutateTo("BN");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_FALSE(module->stopFeatureSymbolLoop);
    const Shared<SlotSymbol> bonus = module->getFeatureSymbol();
    ASSERT_TRUE(bonus);
    // The wait is meant to outlast a single anticipation, so a symbol still animating shows that
    // the loop started it again.
    seconds(1.5);
    EXPECT_TRUE(bonus->isAnimating()) << "the anticipation starts again each time it ends";
    // Called for its side effect alone: it raises the flag that ends the loop. The seconds after
    // it leave time for an animation under way to finish.
    module->needsToExecuteOnPreSpin();
    seconds(3);
    EXPECT_FALSE(bonus->isAnimating());
}

} // namespace
} // namespace casino
