/*
 * Plays whole pick boards against two modules: a multiplier ladder that is climbed by shifts, and
 * groups that pay once enough of their picks are found. Each test builds its outcome with the
 * board fixture's helpers, adds the pool or the groups to it, and then starts the game, since the
 * modules work from that outcome. Items are tapped in order and the running payout is compared
 * with sums worked out by hand.
 */
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/ladders/PickingGameMatchGroupModule.h"
#include "bonus/modular/modules/ladders/PickingGameMultiplierLadderPool.h"
#include "platform/scene/SceneObject.h"
#include "tests/bonus/modular/modules/ModuleBoardTest.h"

namespace casino {

namespace {

using LadderModulesTest = ModuleBoardTest;

// A pick worth no credits that moves the ladder: vertical climbs rungs, horizontal changes the
// tier. Its pool name must match the module's "poolKey".
Shared<BasePick> shifted(int vertical, int horizontal)
{
    const auto made = ModuleBoardTest::pick(0);
    made->poolKeyName = "cells";
    made->verticalShift = vertical;
    made->horizontalShift = horizontal;
    return made;
}

TEST_F(LadderModulesTest, TheLadderPaysTheEndsCreditsTimesTheRungReachedInTheTierReached)
{
    const auto outcome = rounds(
        {{{shifted(2, 0), shifted(0, 1), pick(1000, [](BasePick& p) { p.isGameOver = true; })}, {shifted(1, 1)}}});
    ModularChallengeGameOutcome::PoolTiers tiers;
    // Each entry is rung, tier, multiplier, so {2, 0, 5} makes the third rung of tier 0 worth 5.
    tiers.set(0, {{0, 0, 2}, {1, 0, 3}, {2, 0, 5}, {3, 0, 10}});
    tiers.set(1, {{0, 1, 4}, {1, 1, 6}, {2, 1, 8}, {3, 1, 20}});
    outcome->pickPools->set("cells", tiers);
    play(outcome,
        R"("PickingGameCreditsModule": null, "PickingGameMultiplierLadderPool": {"REVEAL_INCREASE_ANIM": "revealSpecial", "REVEAL_ADVANCE_ANIM": "revealSpecial", "REVEAL_END_ANIM": "revealCredit",
        "REVEAL_INCREASE_GRAY_ANIM": "revealSpecialGray", "REVEAL_ADVANCE_GRAY_ANIM": "revealSpecialGray", "poolKey": "cells"})",
        4);
    const Ref<SceneObject> ladder = spawnJson(R"({"children": {"Rung": {"extends": "kit/label",
        "components": {"LabelWrapperComponent": {}}, "repeat": {"count": 4}}}})");
    const auto module = round()->sceneObject()->component<PickingGameMultiplierLadderPool>();
    // Label i shows rung i, so they are added lowest rung first.
    for (int i = 0; i < 4; ++i)
        module->ladderMultiplierText.push_back(
            ladder->find("Rung" + std::to_string(i))->component<LabelWrapperComponent>());
    const auto labels = [&] {
        std::string text;
        for (const Ref<LabelWrapperComponent>& label : module->ladderMultiplierText)
            text += label->text() + " ";
        return text;
    };
    // The labels were attached after the game had started, so the text is filled in by hand here.
    module->StartCoroutine(module->populateLadderText(0));
    frames(2);
    EXPECT_EQ(labels(), "2X 3X 5X 10X ");

    pickItem(0);
    EXPECT_EQ(module->currentVerticalIndex, 2);
    // A change of tier keeps the rung: the position goes from rung 2 of tier 0 to rung 2 of tier
    // 1, and all labels switch to the new tier.
    pickItem(1);
    EXPECT_EQ(module->currentHorizontalIndex, 1);
    EXPECT_EQ(module->currentVerticalIndex, 2);
    EXPECT_EQ(labels(), "4X 6X 8X 20X ");
    pickItem(2, 0, 12);
    EXPECT_EQ(item(2)->sceneObject()->component<PickingGameCreditPickItem>()->currentCreditsValue, 1000);
    // Rung 2 of tier 1 is worth 8, so the end pick pays 1,000 * 8 = 8,000, while its item shows
    // the plain 1,000.
    EXPECT_EQ(payout(), 8000);
    // Both shifts only raise the tier; the module reveals every leftover.
    EXPECT_TRUE(item(3)->isRevealed);
}

TEST_F(LadderModulesTest, APickWithBothShiftsOnlyRaisesTheTierAndAClimbStopsAtTheTop)
{
    const auto outcome = rounds({{{shifted(1, 1), shifted(5, 0)}, {}}});
    ModularChallengeGameOutcome::PoolTiers tiers;
    tiers.set(0, {{0, 0, 1}, {1, 0, 2}});
    tiers.set(1, {{0, 1, 3}, {1, 1, 4}});
    outcome->pickPools->set("cells", tiers);
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameMultiplierLadderPool": {"poolKey": "cells",
        "REVEAL_INCREASE_ANIM": "revealSpecial", "REVEAL_ADVANCE_ANIM": "revealSpecial", "REVEAL_END_ANIM": "revealCredit",
        "REVEAL_INCREASE_GRAY_ANIM": "revealSpecialGray", "REVEAL_ADVANCE_GRAY_ANIM": "revealSpecialGray", "ladderMultiplierText": ["/Win", "/Prize"]})",
        2);
    const auto module = round()->sceneObject()->component<PickingGameMultiplierLadderPool>();
    pickItem(0);
    EXPECT_EQ(module->currentHorizontalIndex, 1);
    EXPECT_EQ(module->currentVerticalIndex, 0);
    // A climb of 5 from rung 0 is held at rung 1, the highest there is; in tier 1 that rung is
    // worth 4.
    pickItem(1);
    EXPECT_EQ(module->currentVerticalIndex, 1);
    EXPECT_EQ(module->currentMultiplier(), 4);
}

// The pick itself carries no credits; what it is worth comes from the group of this name in the
// outcome.
Shared<BasePick> grouped(const std::string& group)
{
    const auto made = ModuleBoardTest::pick(0);
    made->groupId = group;
    return made;
}

/// A credit pick of 1,000, then three of a group that needs three hits, at a running multiplier of 2.
void playMatch(LadderModulesTest& test, bool awardEach, const List<int64_t>& payouts)
{
    const auto outcome =
        test.rounds({{{test.pick(1000), grouped("RED"), grouped("RED"), grouped("RED"), grouped("BLUE")}, {}}});
    outcome->pickGroups->set("RED", {.baseCredits = 500, .credits = 500, .hitsNeeded = 3});
    outcome->pickGroups->set("BLUE", {.baseCredits = 200, .credits = 200});
    test.play(outcome,
        R"("PickingGameMatchGroupModule": {"AWARD_EACH_CREDIT": )" + std::string(awardEach ? "true" : "false")
            + R"(, "groupAnimationReveals": [{"groupName": "RED", "animationName": "revealCredit"},
                {"groupName": "BLUE", "animationName": "revealSpecial"}],
               "groupAnimationMatchReveals": [{"groupName": "RED", "animationName": "revealSpecial"},
                {"groupName": "BLUE", "animationName": "revealSpecial"}]})",
        5);
    // Set once play() has made the game, and before the first pick, so that completed groups
    // multiply by 2.
    test.game->currentMultiplier = 2;
    for (int i = 0; i < 5; ++i) {
        test.pickItem(i, 0, 10);
        EXPECT_EQ(test.payout(), payouts[i]) << i;
    }
    // The item shows its group's 500 although the pick's own credits are 0, and does so even when
    // an unfinished group pays nothing yet.
    EXPECT_EQ(test.item(1)->sceneObject()->component<PickingGameCreditPickItem>()->currentCreditsValue, 500);
}

TEST_F(LadderModulesTest, ACompletedGroupPaysAndThenMultipliesThePayout)
{
    // A group without a number of hits completes on its first pick.
    playMatch(*this, false, {1000, 1000, 1000, 3000, 6400});
}

TEST_F(LadderModulesTest, AwardingEachCreditPaysEveryPickOfAnUnfinishedGroupToo)
{
    // Each red pick adds 500 and the third also doubles: (2,000 + 500) * 2 = 5,000, then (5,000 +
    // 200) * 2 = 10,400.
    playMatch(*this, true, {1000, 1500, 2000, 5000, 10'400});
}

} // namespace

} // namespace casino
