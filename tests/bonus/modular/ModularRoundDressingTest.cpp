/*
 * Tries out the modules that dress a picking round: animations, fades, slides, labels, sounds and
 * sparkle trails. A test hands a fragment of JSON to spawnRound, which builds a one-round game of
 * four items around it and has already called init when it returns. From there the test lets time
 * pass, taps items, or starts a module's own round routine by hand when the round would not reach
 * that phase itself. Results are read from animator states, active objects, label texts and the
 * modules' answers.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/audio/PickingGameSoundModules.h"
#include "bonus/modular/modules/dressing/ChallengeGameAnimateModules.h"
#include "bonus/modular/modules/dressing/ChallengeGameMultiplierLabelModules.h"
#include "bonus/modular/modules/dressing/ChallengeGameStageModules.h"
#include "bonus/modular/modules/dressing/ChallengeGameVisibilityModules.h"
#include "bonus/modular/modules/presentation/PickingGamePresentationModules.h"
#include "bonus/modular/modules/trails/ChallengeGameSparkleTrailModule.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The dressing modules on a picking round of four items, played by taps.
class ModularRoundDressingTest : public GameTest {
public:
    ModularRoundDressingTest() { startToLobby(); }

    // A null change leaves a plain credit pick. As a function pointer it accepts lambdas without
    // captures only.
    static Shared<BasePick> pick(int64_t credits, void (*change)(BasePick&) = nullptr)
    {
        const auto made = makeShared<BasePick>();
        made->credits = credits;
        if (change)
            change(*made);
        return made;
    }

    /// The round's objects are its kit's, with a label "Note" and two marks "A" and "B" beside them.
    Ref<ModularPickingGameVariant> spawnRound(const std::string& modules, List<Shared<BasePick>> picks = {},
        int multiplier = 1, const std::string& name = "lantern01_challenge")
    {
        // An empty list stands for the two default picks, so it can't be used to ask for a round
        // without any.
        if (picks.empty())
            picks = {pick(100), pick(200)};
        // The modules text is pasted as it is between other components, so it has to consist of
        // complete JSON pairs separated by commas, with no comma at its end. The name is pasted
        // inside quotes that are already there.
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {"BonusGamePresenter": {}, "ModularChallengeGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
            "children": {
                "Round": {
                    "extends": "kit/slots/modular_pick_round", "with": {"items": 4},
                    "components": {"ModularPickingGameVariant": {"variantGameName": ")"
            + name + R"(", "jackpotLabel": "Note"}, )" + modules + R"(},
                    "children": {
                        "Note": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                        "A": {"components": {"Animator": {}}}, "B": {"components": {"Animator": {}}}
                    }
                }
            }})");
        game = screen->component<ModularChallengeGame>();
        const auto rounds = makeShared<NewBaseBonusGameOutcome>();
        List<Shared<BasePick>> leftovers;
        // Fills the outcome up to the four items of the board: two picks get two leftovers of 50,
        // three picks get one. Four or more picks get none.
        while (picks.count() + leftovers.count() < 4)
            leftovers.push_back(pick(50));
        rounds->roundPicks.add(0, makeShared<RoundPicks>(picks, leftovers));
        game->addVariantOutcomeOverrideToListForRound(0, makeShared<ModularChallengeGameOutcome>(rounds));
        // The outcome has to be in place before init, which chooses the round's variant by it; the
        // return below relies on that variant.
        game->init();
        // Written after init but before a frame has run, so modules that look at the multiplier
        // when the round starts find this value.
        game->currentMultiplier = multiplier;
        return game->pickingRounds[0].getCurrentVariant().as<ModularPickingGameVariant>();
    }

    static Ref<Animator> animator(const Ref<ModularPickingGameVariant>& round, const std::string& name)
    {
        return round->sceneObject()->find(name)->component<Animator>();
    }

    // Sends the click message straight to the item. The round still has to be open for input,
    // which is why tests wait before the first tap and between taps.
    void tapItem(const Ref<ModularPickingGameVariant>& round, int index)
    {
        round->itemList[index]->sceneObject()->sendMessage("OnClick");
    }

    // The game of the latest spawnRound call; another call in the same test replaces it.
    Ref<ModularChallengeGame> game;
};

TEST_F(ModularRoundDressingTest, TheIdleHintRepeatsWhileTheRoundWaitsAndStopsAfterItsEnd)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(
        R"("ChallengeGameAnimateOnIdleModule": {"targetAnimator": "A", "IDLE_ANIMATION_NAME": "hint", "ANIMATION_INTERVAL": 3.5})");
    const Ref<Animator> hint = animator(round, "A");
    // The interval is 3.5 seconds: at 3.3 the hint has not played yet, and at 3.3 + 0.4 = 3.7 it
    // has.
    seconds(3.3);
    EXPECT_FALSE(hint->isInState("hint"));
    seconds(0.4);
    EXPECT_TRUE(hint->isInState("hint"));
    const auto idle = round->component<ChallengeGameAnimateOnIdleModule>();
    // No pick is made in this test, so the round would not end by itself and its end is started by
    // hand.
    round->StartCoroutine(idle->executeOnRoundEnd(false));
    frames(2);
    EXPECT_FALSE(idle->isIdle);
    // The interval under way still ends in one more hint; then none.
    seconds(8);
    // Eight seconds are more than two whole intervals, so a loop that had missed the end would
    // still be running here.
    EXPECT_FALSE(idle->hasCoroutines());
}

TEST_F(ModularRoundDressingTest, ObjectsAreSwitchedAtTheRoundsStartAndBothListsEndItHidden)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(
        R"("ChallengeGameEnableDisableObjectsModule": {"enableObjects": ["A", "B"], "disableObjects": ["B", "Note"]})");
    frames(2);
    EXPECT_TRUE(round->sceneObject()->find("A")->isActive());
    // B stands in both lists and ends up off, so at the start the disabling has the last word over
    // the enabling.
    EXPECT_FALSE(round->sceneObject()->find("B")->isActive());
    round->StartCoroutine(round->component<ChallengeGameEnableDisableObjectsModule>()->executeOnRoundEnd(false));
    frames(1);
    // A was on until now and goes off with the end, though it stands in the enable list. B and
    // Note were off already and must not come back.
    for (const char* name : {"A", "B", "Note"})
        EXPECT_FALSE(round->sceneObject()->find(name)->isActive()) << name;
}

TEST_F(ModularRoundDressingTest, AFadeAtTheRoundsEndLastsItsDurationAndHidesItsObjects)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(
        R"("ChallengeGameFadeOnRoundEnd": {"fadeObjects": [{"objectsToFade": ["A"]}, {"objectsToFade": ["B"]}], "FADE_DURATION": 0.5})");
    frames(2);
    round->StartCoroutine(round->component<ChallengeGameFadeOnRoundEnd>()->executeOnRoundEnd(true));
    // Still inside the fade of 0.5 seconds, during which the object has to stay active to be seen
    // fading. The next wait brings the time to 0.6, just past it.
    seconds(0.4);
    EXPECT_TRUE(round->sceneObject()->find("A")->isActive());
    seconds(0.2);
    EXPECT_FALSE(round->sceneObject()->find("A")->isActive());
    // Both entries fade side by side: one after the other would take 1 second, and B is already
    // hidden at 0.6.
    EXPECT_FALSE(round->sceneObject()->find("B")->isActive());
}

TEST_F(ModularRoundDressingTest, ListsAreChosenByTheRoundsNameAndTheGamesMultiplier)
{
    struct Case {
        std::string modules;
        int multiplier;
        bool playsA;
        bool playsB;
    };
    // In the first case two entries carry the round's name and both play in list order, while the
    // one for "other" is passed over. In the second, a multiplier of 3 picks the entry for 3 and
    // leaves the one for 2. In the third, 3 lies between 2 and 5 and nothing plays: the value has
    // to match exactly, with no fallback to a lower entry.
    const List<Case> cases = {
        {R"("ChallengeGameAnimateOnSpecificRoundStart": {"introAnimationNamesByVariant": [
            {"ROUND_NAME": "lantern01_challenge", "animationInformation": [{"targetAnimator": "A", "ANIMATION_NAME": "one", "isBlockingModule": true}]},
            {"ROUND_NAME": "other", "animationInformation": [{"targetAnimator": "B", "ANIMATION_NAME": "never"}]},
            {"ROUND_NAME": "lantern01_challenge", "animationInformation": [{"targetAnimator": "A", "ANIMATION_NAME": "two", "isBlockingModule": true}]}]})",
            1, true, false},
        {R"("ChallengeGameAnimateOnStartRoundByMultiplierValueModule": {"transitionByMultiplier": [
            {"multiplierValue": 2, "animationInfoList": [{"targetAnimator": "B", "ANIMATION_NAME": "two"}]},
            {"multiplierValue": 3, "animationInfoList": [{"targetAnimator": "A", "ANIMATION_NAME": "three"}]}]})",
            3, true, false},
        {R"("ChallengeGameAnimateOnStartRoundByMultiplierValueModule": {"transitionByMultiplier": [
            {"multiplierValue": 2, "animationInfoList": [{"targetAnimator": "A", "ANIMATION_NAME": "two"}]},
            {"multiplierValue": 5, "animationInfoList": [{"targetAnimator": "B", "ANIMATION_NAME": "five"}]}]})",
            3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modules);
        const Ref<ModularPickingGameVariant> round = spawnRound(c.modules, {}, c.multiplier);
        const Ref<Animator> a = animator(round, "A");
        const Ref<Animator> b = animator(round, "B");
        frames(3);
        // Both "not_animating" and an empty state name count as an animator that has played
        // nothing, so playing means being in neither.
        EXPECT_EQ(!a->isInState("not_animating") && !a->isInState(""), c.playsA);
        EXPECT_EQ(!b->isInState("not_animating") && !b->isInState(""), c.playsB);
        // Of the cases above, only the first has this word in its module's name.
        if (c.modules.find("Specific") != std::string::npos) {
            EXPECT_TRUE(a->isInState("one"));
            // The first animation blocks, so the second waits for it. After three seconds the
            // second may be playing or may have finished too, hence the two accepted states.
            seconds(3);
            EXPECT_TRUE(a->isInState("two") || a->isInState("not_animating"));
        }
    }
}

TEST_F(ModularRoundDressingTest, AnEndListPlaysOnlyAtTheEndsItIsMeantFor)
{
    const Ref<ModularPickingGameVariant> round =
        spawnRound(R"("ChallengeGameAnimateOnRoundEndModule": {"shouldPlayOnAdvanceRound": false})");
    const auto module = round->component<ChallengeGameAnimateOnRoundEndModule>();
    // The argument tells the two kinds of end apart: false is an end that leads on to another
    // round, which the flag rules out, and true is the end of the game, which the flag doesn't
    // touch.
    EXPECT_FALSE(module->needsToExecuteOnRoundEnd(false));
    EXPECT_TRUE(module->needsToExecuteOnRoundEnd(true));
}

TEST_F(ModularRoundDressingTest, ASlideInHoldsTheRoundUntilItsObjectIsBack)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(
        R"("ChallengeGameSlideInOnStart": {"targetObject": "A", "initialOffset": [0, -500, 0]},
           "ChallengeGameAnimateOnStartModule": {"targetAnimator": "B", "ANIMATION_NAME": "after"})");
    const Ref<Transform> slid = round->sceneObject()->find("A")->transform();
    // No frame has run yet: init has already moved the object to its offset, so it is not seen at
    // its final place before it slides in.
    EXPECT_FLOAT_EQ(slid->localPosition().y, -500);
    seconds(0.5);
    // The slide is still going at half a second and holds back the start module listed after it.
    EXPECT_FALSE(animator(round, "B")->isInState("after"));
    // That makes 1.1 seconds in all. The JSON sets no duration, so the slide's default has to end
    // between the two checks.
    seconds(0.6);
    EXPECT_FLOAT_EQ(slid->localPosition().y, 0);
    EXPECT_TRUE(animator(round, "B")->isInState("after"));
}

TEST_F(ModularRoundDressingTest, TheMultiplierLabelModulesShowWhatTheyAreGiven)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(
        R"("ChallengeGameOverrideInitialMultiplierLabelOnInitModule": {"initialMultiplierDisplayOverride": 4},
           "ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule": {"initialMultiplierOverride": 2})");
    // The init module writes the jackpot round's multiplier label: here the note, made its multiplier label.
    round->multiplierLabel = round->sceneObject()->find("Note")->component<LabelWrapperComponent>();
    round->component<ChallengeGameOverrideInitialMultiplierLabelOnInitModule>()->executeOnRoundInit(round);
    EXPECT_EQ(round->multiplierLabel->text(), "4X");
    frames(2);
    round->StartCoroutine(
        round->component<ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule>()->executeOnRoundStart());
    // This module changes the multiplier that the game works with as well as the label, so 2 has
    // to show up in both places.
    EXPECT_EQ(game->currentMultiplier, 2);
    EXPECT_EQ(round->multiplierLabel->text(), "2X");
    // Without a reel game the bet level is 1.
    const Ref<ChallengeGameModule> reelGameLabel =
        round->sceneObject()->addComponent<ChallengeGameSetMultiplierLabelToReelGameValueOnRoundStartModule>();
    // The component was added to a round that had been initialised before, so it gets its init by
    // hand.
    reelGameLabel->executeOnRoundInit(round);
    EXPECT_TRUE(reelGameLabel->needsToExecuteOnRoundStart());
    EXPECT_EQ(round->multiplierLabel->text(), "1X");
    // The label now reads 1X while the game still multiplies by 2: this module writes to the label
    // and leaves the game's own value alone.
    EXPECT_EQ(game->currentMultiplier, 2);
}

TEST_F(ModularRoundDressingTest, TheVoiceOverPlaysOnEveryNthPickAndNeverWithoutAnInterval)
{
    // The 0 stands for a module without an interval, which must let the picks go by and never
    // start its count again.
    for (const int interval : {2, 0}) {
        SCOPED_TRACE(interval);
        const Ref<ModularPickingGameVariant> round =
            spawnRound(R"("PickingGamePlayVOOnPickIntervalModule": {"pickInterval": )" + std::to_string(interval) + "}",
                {pick(100), pick(100), pick(100)});
        const auto voice = round->component<PickingGamePlayVOOnPickIntervalModule>();
        seconds(1);
        // The four seconds let a reveal finish, as a tap during it would not count. With an
        // interval of 2 the count goes 1, then 2 and back to 0, then 1; with 0 it goes 1, 2, 3.
        for (int i = 0; i < 3; ++i) {
            tapItem(round, i);
            seconds(4);
        }
        // With an interval of 2 the voice plays on the second pick and the count starts again.
        EXPECT_EQ(voice->runningPickCount, interval == 2 ? 1 : 3);
    }
}

TEST_F(ModularRoundDressingTest, ALabelWithoutAPickThatAdvancesKeepsItsText)
{
    const Ref<ModularPickingGameVariant> round =
        spawnRound(R"("PickingGameSetLabelOnRoundStartWithAdvanceModule": {})");
    const auto module = round->component<PickingGameSetLabelOnRoundStartWithAdvanceModule>();
    // Neither of the default picks advances, so there is no value to show and the result is an
    // empty text.
    EXPECT_EQ(module->getLabelValue(), "");
    const Ref<LabelWrapperComponent> label = round->jackpotLabel;
    // A text of its own makes the difference visible between a label that was left alone and one
    // that was overwritten with nothing.
    label->setText("kept");
    round->StartCoroutine(module->executeOnRoundStart());
    EXPECT_EQ(label->text(), "kept");

    // The value comes from the pick that advances, wherever it stands: the 100 before it is passed
    // over and 750 is returned.
    const Ref<ModularPickingGameVariant> advancing =
        spawnRound(R"("PickingGameSetLabelOnRoundStartWithAdvanceModule": {})",
            {pick(100), pick(750, [](BasePick& p) { p.canAdvance = true; })});
    EXPECT_EQ(advancing->component<PickingGameSetLabelOnRoundStartWithAdvanceModule>()->getLabelValue(), "750");
}

TEST_F(ModularRoundDressingTest, APickThatAdvancesAndAddsPicksRevealsAsAnAdvance)
{
    using Type = PickingGameCreditPickItem::CreditsPickItemType;
    const auto entryOf = [](void (*change)(BasePick&)) {
        return makeShared<ModularChallengeGameOutcomeEntry>(pick(10, change));
    };
    // With both properties set, advancing takes precedence over the added picks. Added picks alone
    // give IncreasePicks, and a pick with neither falls to Default.
    EXPECT_EQ(PickingGamePreRevealAnimationWithTrailModule::getRevealTypeForOutcome(entryOf([](BasePick& p) {
        p.canAdvance = true;
        p.additionalPicks = 2;
    })),
        Type::Advance);
    EXPECT_EQ(PickingGamePreRevealAnimationWithTrailModule::getRevealTypeForOutcome(
                  entryOf([](BasePick& p) { p.additionalPicks = 1; })),
        Type::IncreasePicks);
    EXPECT_EQ(PickingGamePreRevealAnimationWithTrailModule::getRevealTypeForOutcome(entryOf(nullptr)), Type::Default);
}

TEST_F(ModularRoundDressingTest, ASparkleTrailFliesOnEveryPickWithOneCopyHiddenBetweenFlights)
{
    const Ref<ModularPickingGameVariant> round = spawnRound(R"("ChallengeGameSparkleTrailModule": {
        "targetEndGO": "B", "sparkleTrailTemplate": {"template": true, "extends": "kit/sparkle"}})");
    const auto trail = round->component<ChallengeGameSparkleTrailModule>();
    seconds(1);
    tapItem(round, 0);
    // The trail is in flight at this moment, so its copy must exist and be active.
    seconds(0.6);
    ASSERT_TRUE(trail->sparkleTrailInstance);
    // Kept for comparison with the copy used by the second flight. Four seconds later it is hidden
    // but not destroyed, which is what allows it to be used again.
    const Ref<SceneObject> first = trail->sparkleTrailInstance;
    EXPECT_TRUE(first->isActive());
    seconds(4);
    EXPECT_FALSE(first->isActive());
    tapItem(round, 1);
    seconds(4);
    EXPECT_EQ(trail->sparkleTrailInstance, first);
    // It is drawn at the board's scale, and goes with the board.
    EXPECT_EQ(first->transform()->parent(), round->transform());
    EXPECT_NEAR(first->transform()->worldScale().x, round->transform()->worldScale().x, 1e-6f);

    // Added without a trail to fly, since nothing but its choice of picks is asked. It declines a
    // null entry and a plain 100, and accepts a pick of no credits that adds one pick: the added
    // picks decide, not the amount.
    const auto increase = round->sceneObject()->addComponent<ChallengeGameIncreasePicksSparkleTrailModule>();
    EXPECT_FALSE(increase->shouldHandle(nullptr));
    EXPECT_FALSE(increase->shouldHandle(makeShared<ModularChallengeGameOutcomeEntry>(pick(100))));
    EXPECT_TRUE(increase->shouldHandle(
        makeShared<ModularChallengeGameOutcomeEntry>(pick(0, [](BasePick& p) { p.additionalPicks = 1; }))));
}

TEST_F(ModularRoundDressingTest, TheEndSoundLeavesOutARoundThatEndsTheGameUnlessToldOtherwise)
{
    // The second pick ends the game, so the outcome itself makes this a round that ends in a game
    // over.
    Ref<ModularPickingGameVariant> round = spawnRound(R"("PickingGamePlaySoundOnRoundEndModule": {})",
        {pick(100), pick(100, [](BasePick& p) { p.isGameOver = true; })});
    const auto sound = round->component<PickingGamePlaySoundOnRoundEndModule>();
    EXPECT_FALSE(sound->needsToExecuteOnRoundEnd(true));
    // The same round and the same question as above; the flag alone turns the answer round.
    sound->onGameOver = true;
    EXPECT_TRUE(sound->needsToExecuteOnRoundEnd(true));
    // Without a pick that ends the game the default settings let the sound play.
    round = spawnRound(R"("PickingGamePlaySoundOnRoundEndModule": {})");
    EXPECT_TRUE(round->component<PickingGamePlaySoundOnRoundEndModule>()->needsToExecuteOnRoundEnd(false));
}

TEST_F(ModularRoundDressingTest, WithoutABaseGameBackgroundTheBonusStaysWhereItIs)
{
    const Ref<ModularPickingGameVariant> round =
        spawnRound(R"("ChallengeGameReparentUnderReelGameBackgroundScriptModule": {})");
    // Read before any frame has run, as the module does its work when the round starts.
    const Ref<Transform> parent = BonusGamePresenter::instance()->transform()->parent();
    // Both values at the end of the text are empty, because no reel game is active in this test.
    expectError("ChallengeGameReparentUnderReelGameBackgroundScriptModule.executeOnRoundStart() - Couldn't grab "
                "ReelGameBackground script! ReelGame.activeGame = ; ReelGame.activeGame.reelGameBackground = ");
    frames(2);
    // After logging the error the module leaves the presenter under the parent it had.
    EXPECT_EQ(BonusGamePresenter::instance()->transform()->parent(), parent);
}

} // namespace
} // namespace casino
