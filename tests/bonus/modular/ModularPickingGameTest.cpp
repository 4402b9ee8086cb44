/*
 * Plays picking rounds on scenes built from JSON and checks how taps become picks, payouts, round
 * changes and a picks counter. A noting module writes a word per phase into one static list and a
 * noting game counts its endings, so a test can compare the order of calls with a literal list.
 * The usual path is to build the screen, hand each round its outcome, call init, let frames pass
 * until input opens, send OnClick to items and wait out the reveals. Other tests question the
 * item, its credit labels or the credit module directly.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/PickingGameModule.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameCreditsModule.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

/// Notes the phases in which its variant calls it.
class NotingModule : public PickingGameModule {
public:
    static void describe(Description<NotingModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override { co_yield note("start"); }
    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override
    {
        // The query itself does the noting and then answers false, so this module has no click
        // routine to run. An entry of 100 credits is noted as "click 100"; a null entry gets a
        // text of its own because it can't be dereferenced.
        notes.push_back(pickData ? "click " + std::to_string(pickData->credits()) : "click nothing");
        return false;
    }
    bool needsToExecuteOnAdvancePick() override { return true; }
    Routine executeOnAdvancePick() override { co_yield note("advance"); }
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return true; }
    Routine executeOnRoundEnd(bool isEndOfGame) override { co_yield note(isEndOfGame ? "end of game" : "end"); }

    // Static so that the modules of both rounds write into one sequence. It outlives a single test
    // for the same reason, and the fixture's constructor has to empty it.
    inline static List<std::string> notes;

private:
    // Returns nullptr so that a coroutine can note and yield in one expression; the co_yield is
    // also what makes those functions coroutines.
    std::nullptr_t note(std::string what)
    {
        notes.push_back(std::move(what));
        return nullptr;
    }
};

REGISTER_COMPONENT(NotingModule, PickingGameModule);

/// Notes that it has ended, in place of a presenter's summary.
class NotingModularGame : public ModularChallengeGame {
public:
    static void describe(Description<NotingModularGame>& type) {}

    void endGame() override
    {
        // Counted before the base class runs, and the base is still called so that the game ends
        // as it normally does. A count, unlike a flag, would also show a second ending.
        ++timesEnded;
        ModularChallengeGame::endGame();
    }

    int timesEnded = 0;
};

REGISTER_COMPONENT(NotingModularGame, ModularChallengeGame);

class ModularPickingGameTest : public GameTest {
public:
    ModularPickingGameTest()
    {
        startToLobby();
        // Cleared after the start to the lobby, so a test begins with nothing noted.
        NotingModule::notes.clear();
    }

    // Makes one pick per amount in the same order. Fields other than the credits keep what
    // BasePick gives them.
    static List<Shared<BasePick>> picks(const List<int64_t>& credits)
    {
        List<Shared<BasePick>> made;
        for (const int64_t amount : credits) {
            made.push_back(makeShared<BasePick>());
            made.back()->credits = amount;
        }
        return made;
    }

    /// A bonus of two rounds: two picks on a board of four, then one on a board of two.
    static Shared<ModularChallengeGameOutcome> twoRounds()
    {
        const auto rounds = makeShared<NewBaseBonusGameOutcome>();
        // The first list holds the picks that taps will receive, in order, and the second the
        // leftovers shown afterwards. Together they fill the board: 2 + 2 = 4 items here, 1 + 1 =
        // 2 in the next round. The played picks add up to 100 + 200 + 300 = 600.
        rounds->roundPicks.add(0, makeShared<RoundPicks>(picks({100, 200}), picks({50, 70})));
        rounds->roundPicks.add(1, makeShared<RoundPicks>(picks({300}), picks({40})));
        return makeShared<ModularChallengeGameOutcome>(rounds);
    }

    // Leaves init to the caller, because a test may still want to change the outcome overrides or
    // await something before the game chooses its variants.
    Ref<NotingModularGame> spawnGame()
    {
        // The repeat makes two copies of the child, which the rounds refer to as Round0 and
        // Round1. The expression on i gives the first four items and the second two, matching the
        // picks and leftovers of twoRounds.
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {
                "BonusGamePresenter": {},
                "NotingModularGame": {"pickingRounds": [{"roundVariants": ["Round0"]}, {"roundVariants": ["Round1"]}]}
            },
            "children": {
                "Round": {
                    "extends": "kit/slots/modular_pick_round", "with": {"items": "${i == 0 ? 4 : 2}"},
                    "components": {"NotingModule": {}}, "repeat": {"count": 2}
                }
            }})");
        const auto game = screen->component<NotingModularGame>();
        // Both rounds get a complete two-round outcome, built anew for each. A round plays its own
        // part of it: the payouts below show 300 in round 1, not 100 and 200 again.
        for (int round = 0; round < 2; ++round)
            game->addVariantOutcomeOverrideToListForRound(round, twoRounds());
        return game;
    }

    // Goes through the round's current variant, so it is meant for use after init, on a round that
    // has an outcome, with an index below that round's item count.
    static Ref<SceneObject> item(const Ref<NotingModularGame>& game, int round, int index)
    {
        return game->pickingRounds[round]
            .getCurrentVariant()
            .as<ModularPickingGameVariant>()
            ->itemList[index]
            ->sceneObject();
    }
};

TEST_F(ModularPickingGameTest, EachTapTakesTheNextPickOnceAndTheRoundsPayWhatTheyHold)
{
    const Ref<NotingModularGame> game = spawnGame();
    game->init();
    // The counter covers the whole game: two picks in the first round plus one in the second.
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 3);
    frames(2);
    // Held on to so that the test can still look at the first round's object after the game has
    // moved on.
    const auto first = game->pickingRounds[0].getCurrentVariant().as<ModularPickingGameVariant>();
    ASSERT_TRUE(first->inputEnabled());

    // A second tap, on the same item or another, during the reveal takes nothing.
    item(game, 0, 2)->sendMessage("OnClick");
    item(game, 0, 2)->sendMessage("OnClick");
    item(game, 0, 3)->sendMessage("OnClick");
    EXPECT_EQ(game->getTotalPicksMade(), 1);
    EXPECT_TRUE(game->isPicksDecreasing());
    // Long enough for the reveal to finish. The tapped item has index 2, yet it pays 100, the
    // first pick of the outcome: the order of taps decides the pick, not the place on the board.
    seconds(4);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 100);
    EXPECT_TRUE(item(game, 0, 2)->component<PickingGameBasePickItem>()->isRevealed);

    // This tap takes the 200, which makes 300 and uses up the round. The longer wait also covers
    // the reveal of the leftovers and the change to the second round.
    item(game, 0, 0)->sendMessage("OnClick");
    seconds(12);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 300);
    EXPECT_EQ(game->roundIndex, 1);
    EXPECT_FALSE(first->sceneObject()->isActive());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(item(game, 0, i)->component<PickingGameBasePickItem>()->isRevealed) << i;

    item(game, 1, 1)->sendMessage("OnClick");
    seconds(12);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 600);
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 0);
    EXPECT_EQ(game->timesEnded, 1);
    // Unlike the first round's object, the last one stays on, as there is no later round to
    // replace it.
    EXPECT_TRUE(game->pickingRounds[1].getCurrentVariant()->sceneObject()->isActive());
    // The two taps refused during the reveal have left no click. Each accepted pick is noted
    // before its advance, a round's end follows its last advance, and only the second end is noted
    // as the end of the game.
    EXPECT_EQ(NotingModule::notes,
        (List<std::string>{"start", "click 100", "advance", "click 200", "advance", "end", "start", "click 300",
            "advance", "end of game"}));
}

TEST_F(ModularPickingGameTest, WithoutBlockingInputATapNeverTakesAPickTwiceOrOneTooMany)
{
    const Ref<NotingModularGame> game = spawnGame();
    game->init();
    const auto first = game->pickingRounds[0].getCurrentVariant().as<ModularPickingGameVariant>();
    // Set before the frames that start the round. Taps can now arrive during a reveal, and the
    // round has to turn them down by other means than closed input.
    first->blockInputOnReveal = false;
    frames(2);

    item(game, 0, 0)->sendMessage("OnClick");
    // Another item in the same frame as the first tap: the reveal has begun, so the count stays at
    // 1.
    item(game, 0, 1)->sendMessage("OnClick");
    EXPECT_EQ(game->getTotalPicksMade(), 1);
    seconds(4);
    item(game, 0, 1)->sendMessage("OnClick");
    seconds(0.5);
    // Half a second earlier the second and last pick of this round was taken, so accepting this
    // tap would make a third. The count of 2 and the payout of 100 + 200 show that it was not.
    item(game, 0, 3)->sendMessage("OnClick");
    seconds(4);
    EXPECT_EQ(game->getTotalPicksMade(), 2);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 300);
    EXPECT_EQ(timesLogged("didn't have any modules triggered"), 0);
}

TEST_F(ModularPickingGameTest, AnOverrideListForARoundIsKeptAndARoundWithoutOneIsSkipped)
{
    const Ref<NotingModularGame> game = spawnGame();
    // spawnGame has already given round 0 a list, so this call meets the existing one and is
    // logged.
    game->addVariantOutcomeOverrideListForRound(0, makeShared<ModularChallengeGame::Outcomes>());
    EXPECT_EQ(timesLogged("Trying to add a list for a round that already has a list!"), 1);

    // With the old list removed the empty one can be put in its place: the round then has a list,
    // but no outcome in it.
    game->roundVariantOutcomeOverrides.remove(0);
    game->addVariantOutcomeOverrideListForRound(0, makeShared<ModularChallengeGame::Outcomes>());
    game->init();
    // An index of -1 means that init chose no variant for the round. The second round still has
    // its outcome and gets its first variant.
    EXPECT_EQ(game->pickingRounds[0].variantIndex, -1);
    EXPECT_EQ(game->pickingRounds[1].variantIndex, 0);
    frames(2);
    // The first round has no outcome, so the second plays at once.
    EXPECT_EQ(game->roundIndex, 1);
    EXPECT_TRUE(game->pickingRounds[1].getCurrentVariant()->sceneObject()->isActive());
    // Passing over an empty round must not count as ending the game while another round is left to
    // play.
    EXPECT_EQ(game->timesEnded, 0);
}

TEST_F(ModularPickingGameTest, ACreditRevealFindsTheItemsLabelsOfItsTypeOrElseTheDefaultOnes)
{
    using Type = PickingGameCreditPickItem::CreditsPickItemType;
    // The part after # keeps the two JSON keys apart while both make the same kind of component.
    // The first names no type and so ends up as Default, which the checks below confirm.
    const Ref<SceneObject> pick = spawnJson(R"({
        "components": {
            "PickingGameBasePickItem": {},
            "PickingGameCreditPickItem": {"creditLabel": "Amount", "isVerticalText": true},
            "PickingGameCreditPickItem#advance": {"creditsPickItemType": "Advance", "creditLabel": "Other"}
        },
        "children": {
            "Amount": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
            "Other": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}}
        }})");
    // No component here has the type Bad, so the lookup falls back to the Default one. Advance has
    // a component of its own and is found without the fallback.
    const auto byDefault = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(pick, Type::Bad);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->creditsPickItemType, Type::Default);
    EXPECT_EQ(PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(pick, Type::Advance)->creditsPickItemType,
        Type::Advance);
    EXPECT_EQ(byDefault->basePickItem, pick->component<PickingGameBasePickItem>());

    byDefault->setCreditLabels(1500);
    // Vertical text puts one digit on a line and has no thousands separator, so 1500 becomes four
    // lines. The number itself is kept apart from the text, and the Advance component's label
    // stays empty.
    EXPECT_EQ(pick->find("Amount")->component<LabelWrapperComponent>()->text(), "1\n5\n0\n0");
    EXPECT_EQ(byDefault->currentCreditsValue, 1500);
    EXPECT_EQ(pick->find("Other")->component<LabelWrapperComponent>()->text(), "");
}

TEST_F(ModularPickingGameTest, AnItemWithoutATouchAreaGetsOneTheSizeOfWhatItShowsOnce)
{
    const Ref<SceneObject> pick = spawnJson(R"({"components": {"PickingGameBasePickItem": {}},
        "children": {"Face": {"extends": "kit/icon", "with": {"icon": "art/coin", "size": 100}, "position": [30, 0]}}})");
    const auto item = pick->component<PickingGameBasePickItem>();
    // The object has neither component, and init logs an error for each while looking for them, so
    // both have to be announced before the call.
    expectError("No component of type [Animator]");
    expectError("No component of type [TouchArea]");
    item->init(pick);
    // Set by hand to give the second init something to reset. That call must also find the touch
    // area made by the first and not add another.
    item->isRevealed = true;
    item->init(pick);

    ASSERT_EQ(pick->components<TouchArea>().count(), 1);
    const Ref<TouchArea> area = item->buttonCollider;
    // The area takes its size and centre from the child picture, which is 100 wide and sits at x =
    // 30; the tolerance is one unit.
    EXPECT_NEAR(area->size.x, 100, 1);
    EXPECT_NEAR(area->center.x, 30, 1);
    EXPECT_TRUE(area->isEnabled());
    EXPECT_FALSE(item->isRevealed);
}

TEST_F(ModularPickingGameTest, TheCreditRevealClaimsOnlyPicksThatPayAndEndTheGameWhereThatIsDue)
{
    const Ref<NotingModularGame> game = spawnGame();
    game->init();
    // Asks the credit module of the given round. A null pick is passed on as a null entry, not
    // wrapped in one.
    const auto claims = [&](int round, const Shared<BasePick>& pick) {
        const auto module = game->pickingRounds[round].getCurrentVariant()->component<PickingGameCreditsModule>();
        return module->shouldHandleOutcomeEntry(pick ? makeShared<ModularChallengeGameOutcomeEntry>(pick) : nullptr);
    };
    // The change is a plain function pointer, so the lambdas passed here can't capture anything.
    const auto pick = [](int64_t credits, void (*change)(BasePick&)) {
        const auto made = makeShared<BasePick>();
        made->credits = credits;
        change(*made);
        return made;
    };
    const auto endsGame = pick(100, [](BasePick& p) { p.isGameOver = true; });

    EXPECT_TRUE(claims(0, pick(100, [](BasePick&) {})));
    EXPECT_FALSE(claims(0, pick(0, [](BasePick&) {})));
    EXPECT_FALSE(claims(0, nullptr));
    // Credits alone don't settle it: the same 100 is declined when the pick also advances the
    // round or adds picks.
    EXPECT_FALSE(claims(0, pick(100, [](BasePick& p) { p.canAdvance = true; })));
    EXPECT_FALSE(claims(0, pick(100, [](BasePick& p) { p.additionalPicks = 2; })));
    EXPECT_TRUE(claims(0, endsGame));
    // More picks made than the outcome holds: a game-over pick is claimed only in the last round.
    game->consumePicks(5);
    // Five is beyond the three picks that the outcome holds. Round 0 now declines the very pick it
    // claimed above, while round 1, being the last, still claims it.
    EXPECT_FALSE(claims(0, endsGame));
    EXPECT_TRUE(claims(1, endsGame));
}

/// A pick of a pick'em board, of credits or the one that ends the board.
Shared<PickemPick> pickemPick(int64_t credits, bool endsTheBoard = false)
{
    const auto pick = makeShared<PickemPick>();
    pick->credits = credits;
    pick->isGameOver = endsTheBoard;
    // A paying pick is named after its credits, so 100 gives "100"; the ending pick carries both
    // the flag and the name "BAD".
    pick->pick = endsTheBoard ? "BAD" : std::to_string(credits);
    return pick;
}

// A board that allows up to four picks counts down from four, as its hint says, though the server's outcome plays
// only two of them: counted from the outcome, the counter told the player at the first look that the second pick would
// end the board. The ending pick takes the picks left with it, and the counter ends at 0.
TEST_F(ModularPickingGameTest, ABoardEndedEarlyCountsWhatItAllowsAndEndsAtNothingLeft)
{
    const Ref<SceneObject> screen = spawnJson(R"({
        "components": {"BonusGamePresenter": {}, "NotingModularGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
        "children": {
            "Round": {
                "extends": "kit/slots/modular_pick_round", "with": {"items": 6, "columns": 3},
                "components": {"PickingGameBadPickModule": {}, "ModularPickingGameVariant": {"picksRemainingLabel": "Left"}},
                "children": {"Left": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}}}
            }
        }})");
    const auto game = screen->component<NotingModularGame>();
    const auto board = makeShared<PickemOutcome>();
    board->maxCardsPicked = 4;
    // The entries are what taps receive and the reveals are the leftovers: 2 + 4 = 6, the number
    // of items on the board. Four picks are allowed but the second entry already ends it.
    board->entries = List<Shared<PickemPick>>{pickemPick(100), pickemPick(0, true)};
    board->reveals = List<Shared<PickemPick>>{pickemPick(50), pickemPick(70), pickemPick(20), pickemPick(40)};
    game->addVariantOutcomeOverrideToListForRound(0, makeShared<ModularChallengeGameOutcome>(board));
    game->init();
    frames(2);
    const Ref<Label> left = screen->find("Round/Left")->component<Label>();
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 4);
    EXPECT_EQ(left->text(), "4");

    item(game, 0, 1)->sendMessage("OnClick");
    seconds(4);
    EXPECT_EQ(left->text(), "3");
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 100);

    item(game, 0, 4)->sendMessage("OnClick");
    // One frame is far too short for the reveal, so the 2 shows that the counter moves with the
    // tap.
    frames(1);
    EXPECT_EQ(left->text(), "2") << "the ending pick is counted as it is made";
    seconds(12);
    // The two unused picks go to 0 with the end of the board. The ending pick holds no credits, so
    // the payout is still 100.
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 0);
    EXPECT_EQ(left->text(), "0");
    EXPECT_EQ(game->timesEnded, 1);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 100);
}

// A board whose outcome plays every pick that it allows counts as the outcome does.
TEST_F(ModularPickingGameTest, ABoardPlayedToItsLastPickCountsItsOutcomesPicks)
{
    const Ref<SceneObject> screen = spawnJson(R"({
        "components": {"BonusGamePresenter": {}, "NotingModularGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
        "children": {"Round": {"extends": "kit/slots/modular_pick_round", "with": {"items": 4, "columns": 2}}}})");
    const auto game = screen->component<NotingModularGame>();
    const auto board = makeShared<PickemOutcome>();
    board->maxCardsPicked = 2;
    // Two entries for two allowed picks, and neither ends the board, so the limit and the outcome
    // agree on 2. No frame has to pass, since init sets the counter.
    board->entries = List<Shared<PickemPick>>{pickemPick(100), pickemPick(200)};
    board->reveals = List<Shared<PickemPick>>{pickemPick(50), pickemPick(70)};
    game->addVariantOutcomeOverrideToListForRound(0, makeShared<ModularChallengeGameOutcome>(board));
    game->init();
    EXPECT_EQ(game->getDisplayedPicksRemaining(), 2);
}

} // namespace
} // namespace casino
