/*
 * Checks the reveals that end or advance a round and those that pay jackpots, along with the
 * meters that count such picks. Claims are tested by asking modules directly with made-up entries;
 * payouts, labels, sounds and reveal names by playing a round through the fixture. Outcomes are
 * built from picks and leftovers, and small functions passed to pick() or pickem() set the flags
 * that decide which module takes an entry. Where the order of events matters, the test clicks the
 * item itself, stops at a known moment and lets time run on afterwards.
 */
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndAdditionalPicksAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndAdditionalPicksModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadPickWithJackpotLadderModule.h"
#include "bonus/modular/modules/reveals/PickingGameFindAllJackpotsModule.h"
#include "bonus/modular/modules/reveals/PickingGameJackpotModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceAndCreditsWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadAndCreditsWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModule.h"
#include "core/json/JSON.h"
#include "games/tinkwell01/Tinkwell01PickingGameAdvanceAndCreditsModule.h"
#include "platform/scene/SceneObject.h"
#include "tests/bonus/modular/modules/ModuleBoardTest.h"

namespace casino {

namespace {

using RevealModulesTest = ModuleBoardTest;

void advances(BasePick& pick)
{
    pick.canAdvance = true;
}

void advancesWithTwoPicks(BasePick& pick)
{
    pick.canAdvance = true;
    pick.additionalPicks = 2;
}

void endsGame(BasePick& pick)
{
    pick.isGameOver = true;
}

TEST_F(RevealModulesTest, EachAdvanceAndBadRevealClaimsItsOwnEntriesAndNeverAnEmptyOne)
{
    play(rounds({{{pick(100)}, {}}}), "", 1);
    const Ref<SceneObject> host = round()->sceneObject();
    // The order of this list gives the answers below their meaning: the letter at each place
    // belongs to the module at the same place here.
    const List<Ref<PickingGameRevealModule>> modules = {host->addComponent<PickingGameAdvanceModule>(),
        host->addComponent<PickingGameAdvanceAndCreditsModule>(),
        host->addComponent<PickingGameAdvanceAndAdditionalPicksModule>(),
        host->addComponent<PickingGameAdvanceAndAdditionalPicksAndCreditsModule>(),
        host->addComponent<Tinkwell01PickingGameAdvanceAndCreditsModule>(),
        host->addComponent<PickingGameBadPickModule>(), host->addComponent<PickingGameBadAndCreditsModule>(),
        host->addComponent<PickingGameBadPickWithJackpotLadderModule>()};
    // Gives one letter for each module, Y for a claim and a dot for a refusal, so that one string
    // shows where claims overlap. A null pick is passed on as a null entry, not wrapped in one.
    const auto claims = [&](const Shared<BasePick>& entry) {
        std::string answers;
        for (const Ref<PickingGameRevealModule>& module : modules) {
            answers +=
                module->shouldHandleOutcomeEntry(entry ? makeShared<ModularChallengeGameOutcomeEntry>(entry) : nullptr)
                ? "Y"
                : ".";
        }
        return answers;
    };
    // Advance, with credits, with picks, with both, the well's own; bad, bad with credits, the ladder's bad end.
    EXPECT_EQ(claims(pick(0, advances)), "Y.......");
    // Claims are not exclusive. The plain advance takes this entry although it has credits, and so
    // do the advance with credits and the well's module, so a board has to choose which of them it
    // carries.
    EXPECT_EQ(claims(pick(500, advances)), "YY..Y...");
    EXPECT_EQ(claims(pick(0, advancesWithTwoPicks)), "Y.Y.....");
    EXPECT_EQ(claims(pick(500, advancesWithTwoPicks)), "YYYYY...");
    EXPECT_EQ(claims(pick(0, endsGame)), ".....Y.Y");
    // With credits the ladder's bad end gives way, while the plain bad pick still claims the entry
    // beside the one that pays.
    EXPECT_EQ(claims(pick(250, endsGame)), ".....YY.");
    EXPECT_EQ(claims(nullptr), "........");
}

TEST_F(RevealModulesTest, AnAdvanceWithCreditsPaysThemAndLabelsItsLeftoverPlayingTheLeftoverSoundOnce)
{
    // The picked item shows the pick and the other items take the leftovers in order. Picking item
    // 1 therefore gives 500 to item 1, 300 to item 0 and 200 to item 2.
    play(rounds({{{pick(500, advances)}, {pick(300, advances), pick(200, advances)}}}),
        R"("PickingGameCreditsModule": null, "PickingGameAdvanceAndCreditsModule": {})", 3);
    // Counting starts before the pick so that the sounds of the leftovers are included.
    countSounds();
    pickItem(1);
    EXPECT_EQ(payout(), 500);
    EXPECT_EQ(item(1)->REVEAL_ANIMATION, "revealAdvance");
    EXPECT_EQ(item(0)->REVEAL_ANIMATION_GRAY, "revealAdvanceGray");
    const auto shown = [&](int index) {
        return item(index)->sceneObject()->component<PickingGameCreditPickItem>()->currentCreditsValue;
    };
    EXPECT_EQ(shown(1), 500);
    EXPECT_EQ(shown(0), 300);
    EXPECT_EQ(shown(2), 200);
    // The sound plays once for each of the two leftovers.
    EXPECT_EQ(timesSounded("reveal_not_chosen"), 2);
    EXPECT_EQ(timesLogged("getting revealed by more than one"), 0);
}

/// One pick of the board's three, which gives the other two; the label shows the new count at once only when the
/// module says so, and otherwise once the pick has played.
void playExtraPicks(RevealModulesTest& test, bool immediately)
{
    // The flag is written into the JSON as the bare word true or false. The delay keeps the pick
    // playing long enough for the label to be read in between.
    test.play(test.rounds({{{test.pick(0, advancesWithTwoPicks), test.pick(100), test.pick(200)}, {}}}),
        R"("PickingGameAdvanceAndAdditionalPicksModule": {"shouldUpdatePicksRemainingImmediately": )"
            + std::string(immediately ? "true" : "false") + R"(, "DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE": 1})",
        3);
    const Ref<LabelWrapperComponent> left = test.round()->picksRemainingLabel;
    // Three picks are dealt and two of them come from the first, so 3 - 2 = 1 is shown at the
    // start.
    EXPECT_EQ(test.game->getDisplayedPicksRemaining(), 1);
    test.item(0)->sceneObject()->sendMessage("OnClick");
    // The added picks mark the moment to look. ASSERT_TRUE returns from the function it stands in,
    // so it works here only because this helper returns void, and a failure does not end the
    // calling test.
    ASSERT_TRUE(test.runUntil([&] { return test.game->picksAdded == 2; }));
    // The pick still waits out its delay here.
    test.frames(3);
    // The game already counts 1 - 1 + 2 = 2. The label shows that only in the immediate case;
    // otherwise it has taken off the pick just used, 1 - 1 = 0, and gets the two once the delay is
    // over.
    EXPECT_EQ(test.game->getDisplayedPicksRemaining(), 2);
    EXPECT_EQ(left->text(), immediately ? "2" : "0");
    test.seconds(4);
    EXPECT_EQ(left->text(), "2");
    // The added picks must be real ones: both can be taken, they pay 100 + 200, and none remain.
    test.pickItem(1);
    test.pickItem(2);
    EXPECT_EQ(test.game->getDisplayedPicksRemaining(), 0);
    EXPECT_EQ(test.payout(), 300);
}

TEST_F(RevealModulesTest, AnAdvanceWithPicksAddsThemAndTheLabelFollowsWhenThePickHasPlayed)
{
    playExtraPicks(*this, false);
}

TEST_F(RevealModulesTest, AnAdvanceWithPicksCanShowTheNewCountAtOnce)
{
    playExtraPicks(*this, true);
}

TEST_F(RevealModulesTest, TheWishingWellTurnsTheWholeBoardBeforeItCountsTheCoins)
{
    play(rounds({{{pick(100), pick(500, advances)}, {pick(300), pick(400)}}}),
        R"("Tinkwell01PickingGameAdvanceAndCreditsModule": {})", 4);
    pickItem(0, 0, 4);
    EXPECT_EQ(payout(), 100);
    item(1)->sceneObject()->sendMessage("OnClick");
    // The test stops as soon as both leftovers have turned, since the order of turning and paying
    // would no longer show once everything has finished.
    ASSERT_TRUE(runUntil([&] { return item(2)->isRevealed && item(3)->isRevealed; }));
    // The leftovers have turned, and the coins have not been counted yet.
    EXPECT_EQ(payout(), 100);
    seconds(8);
    // The 500 of the advancing pick are paid on top of the 100 from the first pick.
    EXPECT_EQ(payout(), 600);
    EXPECT_EQ(item(2)->REVEAL_ANIMATION_GRAY, "revealCreditGray");
}

TEST_F(RevealModulesTest, ABadPickWithCreditsPaysThemAndItsLeftoverSoundPlaysOnce)
{
    // With one pick dealt and item 1 picked, the leftover of 80 goes to item 0. It shows its
    // credits but does not add them to the win.
    play(rounds({{{pick(250, endsGame)}, {pick(80, endsGame)}}}),
        R"("PickingGameCreditsModule": null, "PickingGameBadAndCreditsModule": {})", 2);
    countSounds();
    pickItem(1);
    EXPECT_EQ(payout(), 250);
    EXPECT_EQ(item(1)->REVEAL_ANIMATION, "revealBad");
    EXPECT_EQ(item(0)->REVEAL_ANIMATION_GRAY, "revealBadGray");
    EXPECT_EQ(item(0)->sceneObject()->component<PickingGameCreditPickItem>()->currentCreditsValue, 80);
    EXPECT_EQ(timesSounded("reveal_not_chosen"), 1);
}

void isJackpot(PickemPick& pick)
{
    pick.isJackpot = true;
}

TEST_F(RevealModulesTest, AJackpotPaysItsCreditsOrElseTheFinalJackpotOrElseNothing)
{
    const auto outcome = board({pickem(0, 0, isJackpot)}, {});
    // The pick has no credits of its own, so the amount must come from the final jackpot on the
    // outcome.
    outcome->pickemOutcome->jackpotFinalValue = 10'000;
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameJackpotModule": {"winLabel": "/Win"})", 1);
    // The board has no win effect to play.
    allowError("with a null animator");
    pickItem(0);
    EXPECT_EQ(payout(), 10'000);
    EXPECT_EQ(item(0)->REVEAL_ANIMATION, "revealJackpot");
    destroy(game->sceneObject());
    frames(2);

    // This outcome has neither credits nor a final jackpot, and the module has no win label. Both
    // are reported as errors, and the round goes on with nothing paid.
    play(
        board({pickem(0, 0, isJackpot)}, {}), R"("PickingGameCreditsModule": null, "PickingGameJackpotModule": {})", 1);
    expectError("WinLabel not assigned for JackpotsModule on object: Round0");
    expectError("No jackpot condition was met!");
    pickItem(0);
    EXPECT_EQ(payout(), 0);
}

TEST_F(RevealModulesTest, FindAllPaysOnlyWhenTheGroupsRequiredJackpotsAreFound)
{
    const auto outcome =
        board({pickem(5000, 0, isJackpot), pickem(5000, 0, isJackpot), pickem(5000, 0, isJackpot)}, {});
    // The group that counts is the one whose credits equal the highest value on the board, 5,000.
    // Its three required cards apply, not the two of the LOW group.
    outcome->pickemOutcome->paytableGroups = {
        JSON::parse(R"({"group_code": "LOW", "credits": 900, "cards_required": 2})"),
        JSON::parse(R"({"group_code": "JACKPOT", "credits": 5000, "cards_required": 3})")};
    // Off a machine, the groups are priced at the lowest bet.
    allowError("for base wager multiplier");
    allowError("instance.stackTop == null");
    // The found items and their transforms have one slot for each of the three jackpots, but only
    // two reveal names are given.
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameFindAllJackpotsModule": {"winLabel": "/Win",
        "jackpotLabel": "/Prize", "foundItems": [[], [], []], "foundItemTransforms": ["/Win", "/Prize", "/Win"],
        "REVEAL_ANIMATION_NAMES": ["first", "second"]})",
        3);
    const auto module = round()->sceneObject()->component<PickingGameFindAllJackpotsModule>();
    EXPECT_EQ(module->jackpotsRequired, 3);
    EXPECT_EQ(module->jackpotLabel->text(), "5,000");
    pickItem(0);
    pickItem(1);
    // Two jackpots would be enough for the LOW group, so a payout of 0 shows that this group is
    // not used.
    EXPECT_EQ(payout(), 0);
    pickItem(2);
    // The 5,000 are paid once for the full set, not once for each pick.
    EXPECT_EQ(payout(), 5000);
    EXPECT_EQ(item(0)->REVEAL_ANIMATION, "first");
    // The third pick is past the end of the two reveal names and takes the last one.
    EXPECT_EQ(item(2)->REVEAL_ANIMATION, "second");
}

TEST_F(RevealModulesTest, AFindAllRoundThatNoGroupMatchesSaysSoAtItsStart)
{
    const auto outcome = board({pickem(5000, 0, isJackpot)}, {});
    // The group pays 4,000 while the pick is worth 5,000, so they do not match. One card would
    // have met the requirement, yet the pick pays nothing.
    outcome->pickemOutcome->paytableGroups = {
        JSON::parse(R"({"group_code": "JACKPOT", "credits": 4000, "cards_required": 1})")};
    allowError("for base wager multiplier");
    allowError("instance.stackTop == null");
    expectError("no paytable group matches the round's highest value 5000, so its jackpots can never be paid!");
    play(outcome, R"("PickingGameCreditsModule": null, "PickingGameFindAllJackpotsModule": {"winLabel": "/Win",
        "foundItems": [[]], "foundItemTransforms": ["/Win"]})",
        1);
    pickItem(0);
    EXPECT_EQ(payout(), 0);
}

TEST_F(RevealModulesTest, AnAdvanceMeterFillsOneSlotAPickUntilItIsFull)
{
    // The meter has three slots and the trail two targets for four picks, so both limits are
    // passed in one round.
    play(rounds({{{pick(100, advances), pick(100, advances), pick(100, advances), pick(100, advances)}, {}}}),
        R"("PickingGameCreditsModule": null, "PickingGameMultiAdvanceAndCreditsWithMeterModule": {
            "multiAdvanceModuleController": {"advanceMeterAnimations": [[], [], []], "particleTrailTargets": ["/Win", "/Left"]}})",
        4);
    const auto module = round()->sceneObject()->component<PickingGameMultiAdvanceAndCreditsWithMeterModule>();
    for (int i = 0; i < 4; ++i)
        pickItem(i, 0, 5);
    // The count stops at the three slots, but the fourth pick still pays its 100: a full meter
    // holds back the count and not the credits.
    EXPECT_EQ(module->multiAdvanceModuleController.numAdvancesFound, 3);
    EXPECT_EQ(payout(), 400);
    // The trail uses the count from before the pick. The third pick finds it at 2, one past the
    // last target, and logs the message. The fourth finds the meter full and logs nothing more.
    EXPECT_EQ(timesLogged("Can't do particle trail because numAdvancesFound: 2; is greater than "
                          "particleTrailTargets.Length: 2"),
        1);
}

TEST_F(RevealModulesTest, ABadMeterTakesItsCountFromTheOneLikeItOfTheRoundBefore)
{
    play(rounds({{{pick(100)}, {}}}), "", 1);
    const Ref<SceneObject> host = round()->sceneObject();
    // Makes a meter that has already counted some bad picks, to stand for one from the round
    // before. It is the list passed to the copy that matters, not the object the meter sits on.
    const auto meter = [&](int found) {
        const auto module = host->addComponent<PickingGameMultiBadWithMeterModule>();
        module->multiBadModuleController.numBadSymbolsFound = found;
        return module;
    };
    const auto current = meter(0);
    current->executeCopyDataFromModulesOfPrevRound({});
    EXPECT_EQ(
        timesLogged("Previous round didn't contain any PickingGameMultiBadWithMeterModule modules to copy from!"), 1);
    // With two candidates there is no telling which count to take, so neither the 2 nor the 1 is
    // copied and the count stays at 0.
    current->executeCopyDataFromModulesOfPrevRound({meter(2), meter(1)});
    EXPECT_EQ(timesLogged("Previous round contains multiple PickingGameMultiBadWithMeterModule modules"), 1);
    EXPECT_EQ(current->multiBadModuleController.numBadSymbolsFound, 0);
    expectError("unable to convert ChallengeGameModule to PickingGameMultiBadWithMeterModule!");
    // The meter that also pays credits is not accepted in place of the plain one; the copy reports
    // an error and does not take a count from it.
    current->executeCopyDataFromModulesOfPrevRound(
        {host->addComponent<PickingGameMultiBadAndCreditsWithMeterModule>()});
    // Only a single meter of the same kind hands its count over, so the new round starts at 2.
    current->executeCopyDataFromModulesOfPrevRound({meter(2)});
    EXPECT_EQ(current->multiBadModuleController.numBadSymbolsFound, 2);
}

} // namespace

} // namespace casino
