/*
 * Plays small boards whose picks carry multipliers and checks what the modules pay, show and leave
 * as the running multiplier. A test deals picks and leftovers with the fixture's board(), hands
 * the module under test to play() as JSON, picks items, then reads payout(), the game's
 * currentMultiplier, the labels and the reveal names. Values such as the starting multiplier go on
 * the outcome before play(). When picks are taken in order, the first items show the picks and the
 * items after them the leftovers. Tests that play several boards destroy the old game and run two
 * frames before the next.
 */
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/ladders/PickingGameMatchGroupModule.h"
#include "bonus/modular/modules/ladders/PickingGameMultiplierLadderPool.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierAndJackpotLadderModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierUniqueFromRoundModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierUniqueModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplyCreditsModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplyCreditsWithMaxCardsPickedBonus.h"
#include "bonus/modular/modules/multipliers/PickingGamePickGroupHelper.h"
#include "bonus/modular/modules/reveals/PickingGameSwitchFakeCreditsToMultiplierModule.h"
#include "bonus/modular/modules/reveals/PickingGameWinAllModule.h"
#include "platform/scene/SceneObject.h"
#include "store/CreditsEconomy.h"
#include "tests/bonus/modular/modules/ModuleBoardTest.h"

namespace casino {

namespace {

using MultiplierModulesTest = ModuleBoardTest;

/// What the multiplier pick shows on its tag.
std::string tagOf(const ModuleBoardTest& test, int item)
{
    return test.item(item)->sceneObject()->find("Tag/Label")->component<LabelWrapperComponent>()->text();
}

/// A board where a credit pick of 1,000 comes first, then a multiplier pick of `multiplier`, and the game starts at
/// the running multiplier `start`.
Ref<ModularChallengeGame> playMultiplied(ModuleBoardTest& test, int multiplier, int start, const std::string& module)
{
    // The first pick has credits and no multiplier, the second a multiplier and no credits, so a
    // payout above 1,000 can only come from the multiplier pick.
    const auto outcome = test.board({test.pickem(1000), test.pickem(0, multiplier)}, {});
    outcome->pickemOutcome->initialMultiplier = start;
    const auto game = test.play(outcome, module, 2);
    test.pickItem(0);
    test.pickItem(1, 0, 10);
    return game;
}

TEST_F(MultiplierModulesTest, AMultiplierPickRaisesTheRunningMultiplierAndMultipliesTheWinSoFar)
{
    struct Case {
        int pick, start, running;
        int64_t payout;
    };
    // The first case starts at 1 and picks 3: the running multiplier ends at 1 + 3 = 4, yet the
    // win is 3 x 1,000. The second starts at 2 and picks 1: it ends at 2 + 1 = 3, and the win is
    // again 3,000. The payout therefore cannot be read off the running multiplier alone, which is
    // why each case states both.
    for (const Case& c : {Case{3, 1, 4, 3000}, Case{1, 2, 3, 3000}}) {
        playMultiplied(*this, c.pick, c.start, R"("PickingGameMultiplierModule": {})");
        EXPECT_EQ(game->currentMultiplier, c.running) << c.pick;
        EXPECT_EQ(payout(), c.payout) << c.pick;
        EXPECT_EQ(tagOf(*this, 1), std::to_string(c.pick) + "X");
        // Each case deals a new board, so the old game goes first; item(), payout() and game then
        // answer for the next case's board.
        destroy(game->sceneObject());
        frames(2);
    }
}

TEST_F(MultiplierModulesTest, AUniqueMultiplierMakesTheWinMTimesAndTheOneFromTheRoundMPlusOneTimes)
{
    // The same board is played under both modules, a pick of 3 from a start of 1, so the
    // differences below come from the modules and not from the outcome.
    playMultiplied(*this, 3, 1, R"("PickingGameMultiplierUniqueModule": {
        "individualMultiplierReveals": [{"multiplierValue": 3, "animationName": "revealSpecial"}]})");
    // Here 1,000 becomes 1,000 x 3 and the running multiplier ends at 3. The tag stands one lower,
    // at 2X, so the tag must not be used to work out the payout.
    EXPECT_EQ(payout(), 3000);
    EXPECT_EQ(game->currentMultiplier, 3);
    EXPECT_EQ(tagOf(*this, 1), "2X");
    destroy(game->sceneObject());
    frames(2);

    // The reveal is configured for the value 1 although the pick carries 3. It still gives the
    // pick its animation, so the value matched here is not the pick's own; the game's start of 1
    // is the one that agrees with it.
    playMultiplied(*this, 3, 1, R"("PickingGameMultiplierUniqueFromRoundModule": {
        "individualMultiplierReveals": [{"multiplierValue": 1, "animationName": "dressedForOne"}]})");
    // The pick's 3 is added to the start of 1, so the win is 1,000 x 4 and the running multiplier
    // ends at 4. The tag again stands one below that, at 3X.
    EXPECT_EQ(payout(), 4000);
    EXPECT_EQ(game->currentMultiplier, 4);
    EXPECT_EQ(tagOf(*this, 1), "3X");
    EXPECT_EQ(item(1)->REVEAL_ANIMATION, "dressedForOne");
}

// On a board whose picks never show coins beside a multiplier, the multiplier's figure stands on the tile under its
// face, where the tag above would stand astride the tile's top rim.
TEST_F(MultiplierModulesTest, AMultiplierWrittenUnderItsFaceStandsOnItsTileClearOfItsRims)
{
    const auto outcome = board({pickem(1000), pickem(0, 3)}, {});
    // The last argument gives the board another pick object, one with Tile and Times children
    // beside the Tag that the other tests read.
    play(outcome, R"("PickingGameMultiplierUniqueModule": {
        "individualMultiplierReveals": [{"multiplierValue": 3, "animationName": "revealMultiplier"}]})",
        2, 1, R"("pick": "machines/mirage01/mirage_pick")");
    pickItem(0);
    pickItem(1, 0, 10);
    const Ref<SceneObject> pick = item(1)->sceneObject();
    const Ref<SceneObject> figure = pick->find("Times/Label");
    const float tile = pick->find("Tile")->transform()->localScale().y;
    // The figure hangs under Times, so its height above the pick's origin is the sum of both local
    // positions. This holds as long as Times itself is not scaled.
    const float at = pick->find("Times")->transform()->localPosition().y + figure->transform()->localPosition().y;
    const float high = figure->transform()->localScale().y;
    // The label's scale serves as its height and the tile is taken as centred on the origin. With
    // a tile 2 high, a figure 0.5 high at -0.6 reaches from -0.85 to -0.35, which lies above the
    // rim at -1 and below the middle at 0.
    EXPECT_LT(at + high / 2, 0) << "under the face's middle";
    EXPECT_GT(at - high / 2, -tile / 2) << "clear of the tile's lower rim";
    EXPECT_EQ(figure->component<LabelWrapperComponent>()->text(), "2X");
    EXPECT_EQ(pick->find("Tag/Label")->component<LabelWrapperComponent>()->text(), "") << "nothing on the rim";
    EXPECT_EQ(payout(), 3000);
}

TEST_F(MultiplierModulesTest, TheJackpotLadderIsPricedAgainOnlyOnItsRungsStillToBeReached)
{
    allowError("for base wager multiplier");
    allowError("instance.stackTop == null");
    const auto outcome = board({pickem(0, 2)}, {});
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameMultiplierAndJackpotLadderModule": {})", 1);
    // Four rungs come out at 100, 200, 300 and 400, and only those with i > 1, the last two, are
    // still available. The texts start empty, so a rung that shows a number has been priced by the
    // module.
    const Ref<SceneObject> ranks = spawnJson(R"({"children": {
        "Rank": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}, "JackpotLabel": {"label": ".",
            "initialCredits": "${100 * (i + 1)}", "isAvailable": "${i > 1}"}}, "repeat": {"count": 4}}}})");
    const auto module = round()->sceneObject()->component<PickingGameMultiplierAndJackpotLadderModule>();
    // The rungs are handed to the module by hand, in ladder order, because they are spawned apart
    // from the board. This must happen before the click, since the reveal walks this list.
    for (int i = 0; i < 4; ++i)
        module->jackpotRanks.jackpotLaderRanks.push_back(
            ranks->find("Rank" + std::to_string(i))->component<JackpotLabel>());
    // The click goes straight to the item so that the test can look at the rungs while the reveal
    // is still running.
    item(0)->sceneObject()->sendMessage("OnClick");
    const auto rank = [&](int i) {
        return ranks->find("Rank" + std::to_string(i))->component<LabelWrapperComponent>()->text();
    };
    // Running multiplier 1 + 2: the rungs at 300 and 400 become 900 and 1,200, a quarter second apart.
    ASSERT_TRUE(runUntil([&] { return rank(2) == "900"; }));
    // This wait is shorter than the quarter second between two rungs, so the last rung must still
    // be empty. A longer wait would let it be priced and the next check fail.
    seconds(0.2);
    EXPECT_EQ(rank(3), "");
    ASSERT_TRUE(runUntil([&] { return rank(3) == "1,200"; }, 1));
    // A rung that is no longer available keeps its empty text; it is not written again at 3 x 100.
    EXPECT_EQ(rank(0), "");
    EXPECT_EQ(payout(), 0);
}

/// A multiply-credits board whose picks each hold credits, a multiplier or both, from a running multiplier.
Ref<ModularChallengeGame> playMultiplyCredits(ModuleBoardTest& test, List<Shared<PickemPick>> picks, int start,
    const std::string& fields = "", const std::string& module = "PickingGameMultiplyCreditsModule")
{
    // The count is read before the list is moved into the board; after the move the list's
    // contents can no longer be relied on.
    const int count = picks.count();
    // The 4 is the multiplier bonus held by the outcome. With a limit of 5 cards it matters to the
    // max-cards module on the fourth pick.
    const auto outcome = test.board(std::move(picks), {}, 4);
    outcome->pickemOutcome->initialMultiplier = start;
    outcome->pickemOutcome->maxCardsPicked = 5;
    // The text of fields lands inside the module's JSON object, so it must be empty or start with
    // a comma. The plain credits module is set to null so that it does not claim the same credit
    // picks as the module under test.
    const auto game = test.play(outcome,
        R"("PickingGameCreditsModule": null, ")" + module + R"(": {"TIME_TO_DELAY_BETWEEN_REVEALS": 0.2,
            "REVEAL_MULTIPLIER_ANIMATION_NAME": "revealSpecial", "REVEAL_BASE_CREDITS_ANIMATION_NAME": "revealCredit")"
            + fields + "}",
        count);
    for (int i = 0; i < count; ++i)
        test.pickItem(i);
    return game;
}

TEST_F(MultiplierModulesTest, MultiplyCreditsPaysEachCreditTimesTheRunningMultiplierAsItStandsAfterThePick)
{
    // 500 credits at a running multiplier of 3 pay 1,500, and the item keeps the multiplied
    // amount, not the 500 of the outcome.
    playMultiplyCredits(*this, {pickem(500)}, 3);
    EXPECT_EQ(payout(), 1500);
    EXPECT_EQ(item(0)->sceneObject()->component<PickingGameCreditPickItem>()->currentCreditsValue, 1500);
    destroy(game->sceneObject());
    frames(2);

    // This pick holds both parts. The multiplier counts first, 1 + 2 = 3, and the 100 credits are
    // then paid at 3. Paying before raising would give 100.
    playMultiplyCredits(*this, {pickem(100, 2)}, 1);
    EXPECT_EQ(game->currentMultiplier, 3);
    EXPECT_EQ(payout(), 300);
    destroy(game->sceneObject());
    frames(2);

    // One step that reveals either: the multiplier wins, and nothing is paid.
    playMultiplyCredits(*this, {pickem(100, 2)}, 1, R"(, "multiplierMiniEvents": ["RevealMultiplierAndOrCredits"])");
    // The event list given here replaces the usual steps, so the pick's 2 is shown but not added
    // and the start of 1 stands.
    EXPECT_EQ(game->currentMultiplier, 1);
    EXPECT_EQ(payout(), 0);
}

TEST_F(MultiplierModulesTest, TheLastPicksTotalIsPaidEvenWhenTheGameEndsBeforeItsRollup)
{
    // The rollup step does not wait for the rollup, so the game ends while the win still counts up: the amount paid
    // at the end must already hold the last pick's total.
    const auto outcome = board({pickem(200), pickem(500)}, {}, 4);
    // At a multiplier of 3 the first pick pays 200 x 3 = 600 and the second adds 500 x 3 = 1,500,
    // which makes 2,100.
    outcome->pickemOutcome->initialMultiplier = 3;
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameMultiplyCreditsModule": {
        "REVEAL_BASE_CREDITS_ANIMATION_NAME": "revealCredit"})",
        2);
    pickItem(0);
    EXPECT_EQ(payout(), 600);
    item(1)->sceneObject()->sendMessage("OnClick");
    // The test takes the emptied overrides as the sign that the game has ended, and reads the
    // payout at that moment, while the label may still be counting.
    ASSERT_TRUE(runUntil([&] { return game->roundVariantOutcomeOverrides.count() == 0; }, 10));
    EXPECT_EQ(payout(), 2100);
    // The extra time lets the rollup finish. It must bring the label up to 2,100 without paying
    // the last pick a second time.
    seconds(8);
    EXPECT_EQ(payout(), 2100);
    EXPECT_EQ(round()->winLabel->text(), "2,100");
}

TEST_F(MultiplierModulesTest, TheMaxCardsBonusComesOnThePickBeforeTheLimitAndTheLimitRaisesNothing)
{
    // The limit is 5 cards, so the fourth pick brings the bonus: 1 + 2 + 4 = 7. The fifth carries
    // a 2 of its own, which is ignored; had it counted, the running multiplier would be 9 and the
    // pick would pay 900 instead of 700.
    playMultiplyCredits(*this, {pickem(100), pickem(100), pickem(100), pickem(0, 2), pickem(100, 2)}, 1, "",
        "PickingGameMultiplyCreditsWithMaxCardsPickedBonus");
    // 300 at 1, then 2 + the outcome's 4 on the fourth pick, and the fifth pays 100 at 7.
    EXPECT_EQ(game->currentMultiplier, 7);
    EXPECT_EQ(payout(), 1000);
}

TEST_F(MultiplierModulesTest, NoModuleOfABoardClaimsAnEntryThatIsNotThere)
{
    // The board itself does not matter here. It only supplies a live round object to which the
    // modules can be added and then asked directly.
    play(board({pickem(100)}, {}), "", 1);
    const Ref<SceneObject> host = round()->sceneObject();
    const List<Ref<PickingGameRevealModule>> modules = {host->addComponent<PickingGameMultiplierModule>(),
        host->addComponent<PickingGameMultiplyCreditsModule>(), host->addComponent<PickingGameMultiplierUniqueModule>(),
        host->addComponent<PickingGameWinAllModule>(),
        host->addComponent<PickingGameSwitchFakeCreditsToMultiplierModule>(),
        host->addComponent<PickingGameMatchGroupModule>(), host->addComponent<PickingGameMultiplierLadderPool>()};
    for (const Ref<PickingGameRevealModule>& module : modules) {
        // A null entry has to be answered with false, not read; the type's name is printed because
        // the loop would otherwise not tell which module failed.
        EXPECT_FALSE(module->shouldHandleOutcomeEntry(nullptr)) << module->componentType()->name();
        // A pick'em entry has no shifts or round group for the ladder and the match board to read.
        EXPECT_EQ(module->shouldHandleOutcomeEntry(makeShared<ModularChallengeGameOutcomeEntry>(
                      pickem(0, 0, [](PickemPick& p) { p.isGameOver = true; }))),
            false)
            << module->componentType()->name();
    }
}

TEST_F(MultiplierModulesTest, AGroupLookupFindsOnlyTheExactName)
{
    // Two records share the name RED, so the lookup must stop at the first. The name "red" matches
    // neither, as case counts, and gives an empty string instead of "r". A name that is not in the
    // list gives an info whose count is 0.
    const PickingGamePickGroupHelper::Records records = {{.groupName = "RED", .animationName = "red", .audioName = "r"},
        {.groupName = "RED", .animationName = "second"}};
    EXPECT_EQ(PickingGamePickGroupHelper::getAnimationNameForGroupInList("RED", records), "red");
    EXPECT_EQ(PickingGamePickGroupHelper::getAudioKeyForGroupInList("red", records), "");
    EXPECT_EQ(PickingGamePickGroupHelper::getAnimationInfoForGroupInList("BLUE", records).Count(), 0);
}

// Passed to pickem() as its last argument, to mark a pick as one that takes all.
void collectsAll(PickemPick& pick)
{
    pick.isCollectAll = true;
}

TEST_F(MultiplierModulesTest, AWinAllPickWinsTheCreditLeftoversAtTheRoundsEndOrElseItsOwnCredits)
{
    // The two picks before it make 300. Without credits of its own the pick takes the leftovers,
    // 300 + 400, for 1,000 in all; with 1,000 of its own it is paid just that, for 1,300, and the
    // 700 on the board stays unpaid.
    for (const int64_t own : {0, 1000}) {
        const auto winAll = pickem(own, 0, collectsAll);
        play(board({pickem(100), pickem(200), winAll},
                 {pickem(300), pickem(400), pickem(0, 0, [](PickemPick& p) { p.isGameOver = true; })}),
            R"("PickingGameCreditsModule": null, "PickingGameWinAllModule": {}, "PickingGameBadPickModule": {})", 6);
        pickItem(0);
        pickItem(1);
        EXPECT_EQ(payout(), 300);
        pickItem(2, 0, 15);
        EXPECT_EQ(payout(), own ? 1300 : 1000) << own;
        // Items 3 to 5 hold the leftovers in the order dealt: 300, 400 and the game over. The
        // prizes turn as credits and the last as a bad pick.
        EXPECT_EQ(item(3)->REVEAL_ANIMATION_GRAY, "revealCredit");
        EXPECT_EQ(item(5)->REVEAL_ANIMATION_GRAY, "revealBadGray");
        // Several modules sit on this board, and each leftover may be claimed by only one of them.
        EXPECT_EQ(timesLogged("revealed by more than one"), 0);
        destroy(game->sceneObject());
        frames(2);
    }
}

// The golden ticket takes the prizes left and tells what it took; a double left on the board is no prize and shows as
// the double it is.
TEST_F(MultiplierModulesTest, AWinAllPickShowsWhatItTookAndLeavesADoubleToShowAsADouble)
{
    // Item 1 is the ticket. Items 2 to 5 are the leftovers: 300, a double, 400 and the game over.
    play(board({pickem(100), pickem(0, 0, collectsAll)},
             {pickem(300), pickem(0, 1), pickem(400), pickem(0, 0, [](PickemPick& p) { p.isGameOver = true; })}),
        R"("PickingGameCreditsModule": null, "PickingGameWinAllModule": {},
           "PickingGameSwitchFakeCreditsToMultiplierModule": {}, "PickingGameBadPickModule": {})",
        6);
    const auto figureOf = [&](int index) {
        return PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
            item(index)->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default)
            ->creditLabel->text();
    };
    pickItem(0);
    item(1)->sceneObject()->sendMessage("OnClick");
    // Two frames are enough for the click to take hold but leave the reveal unfinished, so the
    // figure is read before the leftovers are won.
    frames(2);
    EXPECT_EQ(figureOf(1), "") << "no 0 on a ticket that takes the prizes left";
    seconds(15);
    // The 100 already won plus 300 + 400; the double adds nothing and does not multiply the win.
    EXPECT_EQ(payout(), 800);
    EXPECT_EQ(figureOf(1), CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(700)));
    EXPECT_EQ(item(2)->REVEAL_ANIMATION_GRAY, "revealCredit");
    EXPECT_EQ(item(4)->REVEAL_ANIMATION_GRAY, "revealCredit");
    EXPECT_EQ(item(3)->REVEAL_ANIMATION_GRAY, "grey 2x") << "the double is revealed greyed as a double";
    // The double has no credits, so a module that treated it as a prize would write a 0 here.
    EXPECT_NE(figureOf(3), CreditsEconomy::convertCredits(0));
    EXPECT_EQ(item(5)->REVEAL_ANIMATION_GRAY, "revealBadGray");
    for (int i = 2; i < 6; ++i)
        EXPECT_TRUE(item(i)->isRevealed) << i;
    EXPECT_EQ(timesLogged("revealed by more than one"), 0);
}

TEST_F(MultiplierModulesTest, FakeCreditsShowOnTheWinAndThenTheWinIsDoubled)
{
    play(board({pickem(5000), pickem(0, 1)}, {}),
        R"("PickingGameSwitchFakeCreditsToMultiplierModule": {"TIME_TO_DELAY_BETWEEN_REVEALS": 3})", 2);
    pickItem(0);
    EXPECT_EQ(payout(), 5000);
    item(1)->sceneObject()->sendMessage("OnClick");
    // The win shows 5,000 plus 100 that are never paid. The label holds this sum only for a time,
    // so the test polls for it and checks at that moment that the payout has not moved.
    ASSERT_TRUE(runUntil([&] { return textOf("Win") == "5,100"; }, 15));
    EXPECT_EQ(payout(), 5000);
    seconds(12);
    EXPECT_EQ(payout(), 10'000);
    // The doubling acts once on the win so far. The running multiplier stays at 1, so later
    // credits would not be doubled by it.
    EXPECT_EQ(game->currentMultiplier, 1);
    EXPECT_EQ(item(1)->sceneObject()->find("Amount/Label")->component<LabelWrapperComponent>()->text(), "2X")
        << "the amount shown first, never paid, gives way to what the pick did";
}

// A double drawn before any prize doubles nothing: the amount shown first, never paid, does not stay on the win.
TEST_F(MultiplierModulesTest, FakeCreditsOnNothingLeaveTheWinAtNothing)
{
    play(board({pickem(0, 1), pickem(500)}, {}), R"("PickingGameSwitchFakeCreditsToMultiplierModule": {})", 2);
    item(0)->sceneObject()->sendMessage("OnClick");
    // The 100 must be seen first; otherwise the final 0 would also pass if the amount had not been
    // shown at all.
    ASSERT_TRUE(runUntil([&] { return textOf("Win") == "100"; }, 15));
    seconds(12);
    EXPECT_EQ(payout(), 0);
    EXPECT_EQ(textOf("Win"), "0");
}

// A golden ticket left on the board pays nothing and would have taken what was left: it shows no 0.
TEST_F(MultiplierModulesTest, AWinAllPickLeftOnTheBoardShowsNoFigure)
{
    // The second pick ends the game, so the ticket and the 300 are left as items 2 and 3.
    play(board({pickem(100), pickem(0, 0, [](PickemPick& p) { p.isGameOver = true; })},
             {pickem(0, 0, collectsAll), pickem(300)}),
        R"("PickingGameCreditsModule": null, "PickingGameWinAllModule": {}, "PickingGameBadPickModule": {})", 4);
    pickItem(0);
    pickItem(1, 0, 10);
    const auto figureOf = [&](int index) {
        return item(index)->sceneObject()->find("Amount/Label")->component<LabelWrapperComponent>()->text();
    };
    // Both leftovers must have turned before their figures are read, as an unturned ticket would
    // show no figure either.
    ASSERT_TRUE(item(2)->isRevealed && item(3)->isRevealed);
    EXPECT_EQ(item(2)->REVEAL_ANIMATION_GRAY, "grey win all");
    EXPECT_EQ(figureOf(2), "");
    EXPECT_EQ(figureOf(3), CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(300)));
    EXPECT_EQ(payout(), 100);
}

} // namespace

} // namespace casino
