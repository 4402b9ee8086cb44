/*
 * Covers picks that give more picks, switch later rounds to another variant or raise a jackpot,
 * and the item that writes one amount on several labels. Some tests play a whole round and compare
 * counters, payout and reveal names after each pick. Others add a module or item to a live object
 * and call it directly, which shows its answer without the rest of the reveal. Labels and linked
 * objects that play() does not set are assigned after it and before the first pick that needs
 * them.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/picks/PickingGameIncreaseJackpotAndCreditsModule.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksAndCreditsModule.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksModule.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksPickItem.h"
#include "bonus/modular/modules/picks/PickingGameLinkedRoundVariantPickItem.h"
#include "bonus/modular/modules/picks/PickingGameLinkedRoundVariantsModule.h"
#include "bonus/modular/modules/picks/PickingGameMultiCreditPickItem.h"
#include "platform/scene/SceneObject.h"
#include "tests/bonus/modular/modules/ModuleBoardTest.h"

namespace casino {

namespace {

using PickModulesTest = ModuleBoardTest;

// A named function because several entries below need the same pick; pick() applies it to the pick
// it makes.
void givesTwo(BasePick& pick)
{
    pick.additionalPicks = 2;
}

TEST_F(PickModulesTest, AnIncreasePickShowsItsCountAndOnlyTheCreditsModuleTakesOneThatPays)
{
    // The round deals three picks, the first of which gives two, and leaves one over that gives
    // three.
    play(rounds({{{pick(0, givesTwo), pick(100), pick(200)}, {pick(0, [](BasePick& p) { p.additionalPicks = 3; })}}}),
        R"("PickingGameIncreasePicksModule": {})", 4);
    const Ref<SceneObject> host = round()->sceneObject();
    const auto plain = host->component<PickingGameIncreasePicksModule>();
    const auto paying = host->addComponent<PickingGameIncreasePicksAndCreditsModule>();
    const auto entry = [](const Shared<BasePick>& made) { return makeShared<ModularChallengeGameOutcomeEntry>(made); };
    // The plain module claims the extra picks both at 0 and at 500 credits, while the one with
    // credits needs an amount above 0. Both therefore claim the pick of 500. A pick that also
    // advances the round is refused by both, and so is a null entry by the plain module.
    EXPECT_TRUE(plain->shouldHandleOutcomeEntry(entry(pick(0, givesTwo))));
    EXPECT_FALSE(paying->shouldHandleOutcomeEntry(entry(pick(0, givesTwo))));
    EXPECT_TRUE(plain->shouldHandleOutcomeEntry(entry(pick(500, givesTwo))));
    EXPECT_TRUE(paying->shouldHandleOutcomeEntry(entry(pick(500, givesTwo))));
    const auto advancing = entry(pick(500, [](BasePick& p) { p.additionalPicks = 2, p.canAdvance = true; }));
    EXPECT_FALSE(plain->shouldHandleOutcomeEntry(advancing));
    EXPECT_FALSE(paying->shouldHandleOutcomeEntry(advancing));
    EXPECT_FALSE(plain->shouldHandleOutcomeEntry(nullptr));
    // The second module was added only to be asked. It goes before the picks are made, so that the
    // plain module alone handles them.
    destroy(paying);
    frames(1);

    // The items need this component for the count they show, so it is added before the first
    // click. Its label is borrowed from the round's picks-remaining label.
    for (int i = 0; i < 4; ++i)
        item(i)->sceneObject()->addComponent<PickingGameIncreasePicksPickItem>()->increaseLabel =
            round()->picksRemainingLabel;
    // Three picks are dealt, but two of them are still to be won, so the display starts at 3 - 2 =
    // 1. The first pick uses one and gives two: 1 - 1 + 2 = 2. The last two bring it to 0.
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 1);
    pickItem(0);
    // The reveal has the same name whether the pick gives two, as here, or three, as the leftover
    // does. The number itself is told by the label.
    EXPECT_EQ(item(0)->REVEAL_ANIMATION, "reveal_credits_plus_1");
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 2);
    EXPECT_EQ(item(0)->sceneObject()->component<PickingGameIncreasePicksPickItem>()->formatPicksLabel(2), "+2 Picks");
    pickItem(1);
    pickItem(2);
    EXPECT_EQ(payout(), 300);
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 0);
    EXPECT_EQ(item(3)->REVEAL_ANIMATION_GRAY, "reveal_credits_plus_1_grey");
}

TEST_F(PickModulesTest, ALinkedPickSwitchesEveryLaterRoundToItsVariantAndKeepsThoseThatCannotPlayIt)
{
    play(rounds({{{pick(100)}, {}}, {{pick(200)}, {}}, {{pick(300)}, {}}}),
        R"("PickingGameLinkedRoundVariantsModule": {})", 1, 3);
    // Round 1 also holds a second variant; round 2 holds one that has no outcome.
    const Ref<ModularChallengeGameVariant> chosen = round(1);
    // These references stay valid because only the variant lists inside the rounds grow, not the
    // list of rounds.
    ModularChallengeGameRound& second = game->pickingRounds[1];
    // Putting another variant in front moves the chosen one to index 1. With the index set to 0
    // below, a switch that did nothing would be noticed.
    second.roundVariants.insert(second.roundVariants.begin(), round(2));
    ModularChallengeGameRound& third = game->pickingRounds[2];
    const Ref<ModularChallengeGameVariant> idle =
        spawnJson(R"({"components": {"ModularPickingGameVariant": {}}})")->component<ModularPickingGameVariant>();
    third.roundVariants.push_back(idle);
    second.variantIndex = 0;

    item(0)->sceneObject()->addComponent<PickingGameLinkedRoundVariantPickItem>()->_linkedRound = chosen;
    const auto module = round()->sceneObject()->component<PickingGameLinkedRoundVariantsModule>();
    // The coroutine is started directly and the indices are checked without running a frame, so
    // they have to be set before its first wait. The round being played keeps its own index.
    module->StartCoroutine(module->executeOnItemClick(item(0)));
    EXPECT_EQ(game->pickingRounds[0].variantIndex, 0);
    EXPECT_EQ(second.variantIndex, 1);
    EXPECT_EQ(third.variantIndex, -1);

    // The item now links to the variant without an outcome. Round 2 holds it but cannot play it,
    // so an error is logged and its index stays. Round 1 does not hold it, and its index goes from
    // 1 to -1.
    item(0)->sceneObject()->component<PickingGameLinkedRoundVariantPickItem>()->_linkedRound = idle;
    expectError("round 2 keeps its variant");
    module->StartCoroutine(module->executeOnItemClick(item(0)));
    EXPECT_EQ(third.variantIndex, -1);
    EXPECT_EQ(second.variantIndex, -1);
}

TEST_F(PickModulesTest, AJackpotIncreaseRaisesTheJackpotAndThenPaysItsCredits)
{
    const auto raises = [](int64_t credits, int64_t increase) {
        const auto made = pickem(credits);
        made->jackpotIncrease = increase;
        return made;
    };
    const auto outcome = board({raises(300, 2500), raises(400, 1000), raises(200, 500)}, {});
    outcome->pickemOutcome->jackpotBaseValue = 10'000;
    // One look is listed for each of the three picks, because every reveal uses one up.
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameIncreaseJackpotAndCreditsModule": {
        "jackpotIncreaseRevealInfo": [{"REVEAL_ANIM_NAME": "raise", "REVEAL_CREDITS_ANIM_NAME": "revealCredit"},
            {"REVEAL_ANIM_NAME": "raise", "REVEAL_CREDITS_ANIM_NAME": "revealCredit"},
            {"REVEAL_ANIM_NAME": "raise", "REVEAL_CREDITS_ANIM_NAME": "revealCredit"}]})",
        3);
    // The label is assigned after play() and before the first pick, which writes the raised
    // jackpot to it.
    round()->jackpotLabel = game->sceneObject()->find("Prize")->component<LabelWrapperComponent>();
    const auto module = round()->sceneObject()->component<PickingGameIncreaseJackpotAndCreditsModule>();
    EXPECT_EQ(module->maxNumberOfMultipliers, 3);
    EXPECT_EQ(module->currentJackpotValue, 10'000);
    // The first pick raises 10,000 by 2,500 and pays 300. After the other two the jackpot stands
    // at 12,500 + 1,000 + 500 = 14,000 and the win at 300 + 400 + 200 = 900; the increases are not
    // part of the win.
    pickItem(0);
    EXPECT_EQ(round()->jackpotLabel->text(), "12,500");
    EXPECT_EQ(payout(), 300);
    pickItem(1);
    pickItem(2);
    EXPECT_EQ(module->currentJackpotValue, 14'000);
    EXPECT_EQ(payout(), 900);
    EXPECT_EQ(module->currentNumberOfMultiplierRevealed, 3);
}

TEST_F(PickModulesTest, TheLastLookIsDrawnOnlyWhenItIsTheOnlyOneLeft)
{
    play(board({pickem(100)}, {}), "", 1);
    const auto module = round()->sceneObject()->addComponent<PickingGameIncreaseJackpotAndCreditsModule>();
    // The draw is random, so one trial proves little. If C could come first one time in three,
    // forty trials without it would be a chance of about one in ten million. The list is filled
    // anew each time because a draw removes what it returns.
    for (int trial = 0; trial < 40; ++trial) {
        module->jackpotIncreaseRevealInfo = {JackpotIncreaseRevealInformation{.REVEAL_ANIM_NAME = "A"},
            JackpotIncreaseRevealInformation{.REVEAL_ANIM_NAME = "B"},
            JackpotIncreaseRevealInformation{.REVEAL_ANIM_NAME = "C"}};
        EXPECT_NE(module->getCurrentRevealInfo()->REVEAL_ANIM_NAME, "C");
        // This draw needs no check of its own: had it taken C, the next one could not return it.
        module->getCurrentRevealInfo();
        EXPECT_EQ(module->getCurrentRevealInfo()->REVEAL_ANIM_NAME, "C");
    }
    // An empty look gives an error and no result, and it stays in the list, so the count is still
    // 1.
    module->jackpotIncreaseRevealInfo = {std::nullopt};
    expectError("PickingGameIncreaseJackpotAndCreditsModule.getCurrentRevealInfo currentInfo is null!");
    EXPECT_FALSE(module->getCurrentRevealInfo());
    EXPECT_EQ(module->jackpotIncreaseRevealInfo.count(), 1);
}

TEST_F(PickModulesTest, AMultiCreditItemWritesItsExtraLabelsAndLeavesItsOwn)
{
    const Ref<SceneObject> pick = spawnJson(R"({
        "components": {"PickingGameBasePickItem": {}, "PickingGameMultiCreditPickItem": {"creditLabel": "Own",
            "extraCreditLabels": ["A", "B"], "extraGrayCreditLabels": ["C"]}},
        "children": {
            "Own": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
            "A": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
            "B": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
            "C": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}}
        }})");
    // The amount goes to the extra labels and the extra grey ones. The item's own label and its
    // stored credits are not touched, so a caller that needs them must set them itself.
    pick->component<PickingGameMultiCreditPickItem>()->setCreditLabels(12'500);
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(pick->find(name)->component<LabelWrapperComponent>()->text(), "12,500") << name;
    EXPECT_EQ(pick->find("Own")->component<LabelWrapperComponent>()->text(), "");
    EXPECT_EQ(pick->component<PickingGameMultiCreditPickItem>()->currentCreditsValue, 0);
}

// Geode Hoard's crystals wrote the credits that the round counts, "3,500" at a bet of 500,000, and paid 1,750,000:
// each label shows what the pick pays, at the bet's multiplier where the presenter pays the bonus at it.
TEST_F(PickModulesTest, AMultiCreditItemWritesWhatThePickPaysAtTheBet)
{
    // The item is given neither of these two objects, yet its labels depend on them, so both must
    // exist before setCreditLabels() is called.
    const Ref<BonusGameManager> manager = spawn<BonusGameManager>();
    const Ref<BonusGamePresenter> presenter =
        spawnJson(R"({"components": {"BonusGamePresenter": {}}})")->component<BonusGamePresenter>();
    // The amount below holds only if the presenter pays at the bet's multiplier, so the test stops
    // here if it does not.
    ASSERT_TRUE(presenter->useMultiplier);
    manager->currentMultiplier = 500;
    const Ref<SceneObject> pick = spawnJson(R"({
        "components": {"PickingGameBasePickItem": {}, "PickingGameMultiCreditPickItem": {
            "extraCreditLabels": ["A"], "extraGrayCreditLabels": ["B"]}},
        "children": {
            "A": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
            "B": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}}
        }})");
    pick->component<PickingGameMultiCreditPickItem>()->setCreditLabels(3'500);
    // The multiplier is put back before the labels are read. They still show 3,500 x 500 =
    // 1,750,000, as the text was fixed when it was written.
    manager->currentMultiplier = 1;
    for (const char* name : {"A", "B"})
        EXPECT_EQ(pick->find(name)->component<LabelWrapperComponent>()->text(), "1,750,000") << name;
}

} // namespace

} // namespace casino
