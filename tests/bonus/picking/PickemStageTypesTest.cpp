/*
 * Plays one-round pick'em games, one for each kind of stage under test, and checks the payout, the
 * labels and what every kind of item reveals. A test describes its game in a Board, and play turns
 * that into a pay table, an outcome and a spawned scene before it initializes the presenter and
 * the game. The test then taps items, waiting for the input between taps, and waits for the
 * presenter to report the game as over. Wins come from the outcome in the order of the taps, and
 * the leftovers fill the untouched items in order. Two tests call static helpers of the game core
 * directly.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/configurable/FindJackpotWithCreditsAndBadEnd.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "bonus/picking/configurable/MultiplierCell.h"
#include "bonus/picking/configurable/PickingRoundJackpotLadder.h"
#include "core/json/JSON.h"
#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/GameTest.h"

#include <regex>

namespace casino {

namespace {

/// The button states that the kit's pick answers to, for every kind of reveal.
constexpr const char* STATES = R"("animationNames": {
    "REVEAL_PICKED_CREDITS_ANIM_NAME": "reveal", "REVEAL_UNPICKED_CREDITS_ANIM_NAME": "reveal_gray",
    "REVEAL_PICKED_SPECIAL1_ANIM_NAME": "reveal_special", "REVEAL_UNPICKED_SPECIAL1_ANIM_NAME": "reveal_special_gray",
    "REVEAL_PICKED_SPECIAL2_ANIM_NAME": "reveal_special", "REVEAL_UNPICKED_SPECIAL2_ANIM_NAME": "reveal_special_gray",
    "REVEAL_PICKED_MULTIPLIER_ANIM_NAME": "reveal_special", "REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME": "reveal_special_gray",
    "REVEAL_PICKED_MULTIPLIER_ADVANCE_ANIM_NAME": "reveal_special", "REVEAL_PICKED_MULTIPLIER_INCREASE_ANIM_NAME": "reveal_special",
    "REVEAL_UNPICKED_MULTIPLIER_ADVANCE_ANIM_NAME": "reveal_special_gray", "REVEAL_UNPICKED_MULTIPLIER_INCREASE_ANIM_NAME": "reveal_special_gray",
    "REVEAL_PICKED_END_ANIM_NAME": "reveal_end", "REVEAL_UNPICKED_END_ANIM_NAME": "reveal_end_gray"})";

// Everything that the helpers look up hangs below the board member, so play has to run before
// pick, isIn, shows or amountOf.
class PickemStageTypesTest : public GameTest {
protected:
    // Tests fill this with designated initializers, which C++ accepts only in the order of
    // declaration, so moving a field breaks the tests that name it. The texts are pasted into
    // larger JSON documents as they stand, which is why some of them need a comma at the end.
    struct Board {
        const char* className = "GenericNewBaseBonusGameOutcomePickemGame";
        /// "base_bonus" for rounds, "pickem" or "wheel".
        std::string payTableType = "base_bonus";
        // A single table object. play wraps it in the "pay_tables" list, and its key_name must be
        // the one that the outcome gives as bonus_game_pay_table.
        std::string payTable;
        std::string outcome;
        // The value of PICKEM_STAGE_TYPE, which chooses the behaviour under test.
        std::string stage;
        // There should be a button for each selected and each leftover entry. More are allowed,
        // and those stay without a reveal.
        int items = 4;
        /// More fields of the round's record.
        std::string round;
        /// More fields of the game, each followed by a comma.
        std::string game;
        // Extra scene objects, as a JSON object. It must end in its closing brace with nothing
        // after it, because play inserts the round's object just before the last character.
        std::string children = "{}";
        /// The round's component, which then holds the round's record, and its own fields, each followed by a comma.
        std::string component;
        std::string componentFields;
    };

    // Builds the scene in the order in which its parts depend on each other: pay table, outcome,
    // board, presenter, game. The template argument has to be the class that className names,
    // since the component is looked up by that type on the spawned board.
    template <typename Game>
    Ref<Game> play(const Board& setup)
    {
        // The exchange returns the old flag and sets it in one step, so the machine is opened only
        // on the first call. A test that has opened it by itself sets the flag beforehand.
        if (!std::exchange(isInMachine, true)) {
            startToLobby();
            openMachine("orchard01");
        }
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": ")" + setup.payTableType + R"(", "pay_tables": [)" + setup.payTable + "]}")});
        const Shared<SlotOutcome> slot = makeShared<SlotOutcome>(JSON::parse(setup.outcome));
        Shared<BaseBonusGameOutcome> starting;
        // The kind of pay table decides the kind of outcome. Any name other than "pickem" and
        // "wheel" falls through to the rounds outcome.
        if (setup.payTableType == "pickem")
            starting = makeShared<PickemOutcome>(slot);
        else if (setup.payTableType == "wheel")
            starting = makeShared<WheelOutcome>(slot, false, 0, false);
        else
            starting = makeShared<NewBaseBonusGameOutcome>(slot);
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = starting;
        // STATES closes the record and has no comma after it, so the fields in setup.round go
        // before it and bring their own. The short waits keep the tests quick.
        const std::string round = R"({"PICKEM_STAGE_TYPE": ")" + setup.stage + R"(", "nextStageRule": "LastStage",
            "stageObject": "Screen/Stage0", "pickemGos": "Screen/Stage0/Picks/Pick*",
            "revealDelays": {"WAIT_TO_ADVANCE_DUR": 0.2, "WAIT_TO_END_GAME_DUR": 0.2}, )"
            + setup.round + STATES + "}";
        std::string children = setup.children;
        std::string rounds = R"("pickingRounds": [)" + round + "]";
        // A stage that is a component of its own gets an object Screen/Round0 that holds the
        // round's record, and the game is pointed at that object instead of at an inline record.
        if (!setup.component.empty()) {
            // The new object goes in front of the closing brace of children, with a comma only if
            // something is there already. The paths in the record are now resolved from
            // Screen/Round0, so "Screen/Stage0" is rewritten to "../../Screen/Stage0". The
            // componentFields are not rewritten, and callers write them relative to the round, as
            // in "../Found".
            children.insert(children.size() - 1,
                std::string(children == "{}" ? "" : ",") + R"("Screen/Round0": {"components": {")" + setup.component
                    + R"(": {)" + setup.componentFields + R"("pickingRound": )"
                    + std::regex_replace(round, std::regex("\"Screen/"), "\"../../Screen/") + "}}}");
            rounds = R"("pickingRoundGos": ["Screen/Round0"])";
        }
        board = spawnJson(std::string(R"({"extends": "kit/slots/pick_rounds", "with": {"class": ")") + setup.className
            + R"(", "rounds": [{"items": )" + std::to_string(setup.items) + R"(}], "jackpot": true}, "children": )"
            + children + R"(, "components": {")" + setup.className + R"(": {)" + setup.game + rounds + "}}}");
        BonusGamePresenter::instance()->init();
        const Ref<Game> played = board->component<Game>();
        played->init();
        return played;
    }

    void pick(int item) { tap(board->find("Screen/Stage0/Picks/Pick" + std::to_string(item))); }
    bool isIn(int item, const std::string& state)
    {
        return board->find("Screen/Stage0/Picks/Pick" + std::to_string(item))->component<Animator>()->isInState(state);
    }
    /// What a revealed button shows: "Special", "Ender" or "Coins".
    bool shows(int item, const std::string& part)
    {
        return board->find("Screen/Stage0/Picks/Pick" + std::to_string(item) + "/" + part)->isActive();
    }
    static std::string amountOf(int item)
    {
        return textOf("Stage0/Picks/Pick" + std::to_string(item) + "/Amount/Label");
    }
    // Needed before each further tap, since a tap during a reveal is not taken. It cannot be used
    // after the tap that ends the game; waitForTheEnd is for that.
    template <typename Game>
    void waitForInput(const Ref<Game>& game)
    {
        waitFor("the input", [&] { return game->inputEnabled; });
    }
    void waitForTheEnd()
    {
        waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    }
    static int64_t payout() { return BonusGamePresenter::instance()->currentPayout; }
    static int64_t atBet(int64_t credits) { return CorePickData::scaledToWager(credits); }

    Ref<SceneObject> board;
    bool isInMachine = false;
};

using RoundsGame = GenericNewBaseBonusGameOutcomePickemGame;
using PickemGame = GenericPickemOutcomePickemGame;
using WheelGame = GenericWheelOutcomePickemGame;
using AnyGame = GenericPickemGameGO;

// The number may be a word or digits, and it has to be one the game knows: "wizard_pick_15" gives
// 0, not the 5 that its last digit would suggest. A name without a number gives 0 as well.
TEST(PickNumPicksTest, TheNumberOfPicksIsReadFromTheEndOfTheNamedBonus)
{
    const std::pair<const char*, int> cases[] = {{"wizard_pick_five", 5}, {"wizard_pick_seven", 7},
        {"wizard_pick_6", 6}, {"wizard_pick_10", 10}, {"wizard_pick_15", 0}, {"wizard_pick", 0}, {"", 0}};
    for (const auto& [bonusGame, picks] : cases) {
        CorePickData data;
        data.bonusGame = bonusGame;
        EXPECT_EQ(GenericPickemGameCore::getNumPicksFromPickData(data), picks) << bonusGame;
    }
}

// In the first spin 100 + 200 + 300 = 600, which is the win at index 3, so that one is the
// collect-all. In the second 100 + 200 is not 400 and no other win fits, so the amount found is 0.
TEST_F(PickemStageTypesTest, TheCollectAllIsTheWinWorthAllTheOthersTogether)
{
    startToLobby();
    openMachine("orchard01");
    // The machine is opened by hand here, as the amounts depend on the wager. Setting the flag
    // keeps a later play from opening it again.
    isInMachine = true;
    const auto spinOf = [](const char* wins) { return WheelPick(JSON::parse(wins)->getJsonArray("wins"), 1, ""); };
    const WheelPick withOne = spinOf(R"({"wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 200},
        {"id": 3, "credits": 300}, {"id": 4, "credits": 600}]})");
    EXPECT_EQ(GenericPickemGameCore::findCollectAllAmount(withOne), atBet(600));
    EXPECT_TRUE(GenericPickemGameCore::isCollectAll(withOne, 3));
    EXPECT_FALSE(GenericPickemGameCore::isCollectAll(withOne, 0));
    const WheelPick withNone =
        spinOf(R"({"wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 200}, {"id": 3, "credits": 400}]})");
    EXPECT_EQ(GenericPickemGameCore::findCollectAllAmount(withNone), 0);
}

// One win of each kind: a multiplier, credits, and one that holds nothing.
constexpr const char* TWO_WAY_ROUND = R"({"key_name": "two", "rounds": [{"round_number": 1, "wins": [
    {"id": 1, "multiplier": 3}, {"id": 2, "credits": 500}, {"id": 3, "credits": 0}]}]})";

TEST_F(PickemStageTypesTest, ASingleMultiplierPickDoublesThePayoutSoFar)
{
    const auto game = play<RoundsGame>({.payTable = TWO_WAY_ROUND,
        .outcome = R"({"bonus_game_pay_table": "two", "rounds": [{"selected": [{"win_id": 1}],
            "unselected": [{"win_id": 2}, {"win_id": 3}]}]})",
        .stage = "SinglePickCreditsOrMultiplier",
        .items = 3});
    // The pick brings no credits of its own and works on what the presenter already holds, so that
    // amount is set by hand after play and before the tap. It goes from 1000 to 2000.
    BonusGamePresenter::instance()->currentPayout = atBet(1000);
    pick(1);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(2000));
    EXPECT_TRUE(shows(1, "Special"));
    EXPECT_EQ(amountOf(0), "500");
    // Win 3 is worth 0, so its button must not show coins.
    EXPECT_FALSE(shows(2, "Coins"));
}

// The 500 is paid once and unmultiplied, although the button left over reveals the multiplier.
TEST_F(PickemStageTypesTest, ASingleCreditsPickPaysItsCreditsAndShowsTheOthers)
{
    play<RoundsGame>({.payTable = TWO_WAY_ROUND,
        .outcome = R"({"bonus_game_pay_table": "two", "rounds": [{"selected": [{"win_id": 2}],
            "unselected": [{"win_id": 1}]}]})",
        .stage = "SinglePickCreditsOrMultiplier",
        .items = 2});
    pick(0);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(500));
    EXPECT_EQ(amountOf(0), "500");
    EXPECT_TRUE(shows(1, "Special"));
}

// The running multiplier starts at 1 and multipliers are added to it. Win 1 adds 2 and gives 3X.
// Win 2 adds 1 first and then pays 50 x 4 = 200, and win 3 pays 100 x 4 = 400, for 600 in all. The
// leftover shows its plain 30, as it was not won.
TEST_F(PickemStageTypesTest, MultipliersRaiseTheRunningMultiplierOfTheCreditsThatFollow)
{
    const auto game = play<RoundsGame>({.payTable = R"({"key_name": "cm", "rounds": [{"round_number": 1, "wins": [
            {"id": 1, "multiplier": 2}, {"id": 2, "credits": 50, "multiplier": 1}, {"id": 3, "credits": 100},
            {"id": 4, "credits": 30}]}]})",
        .outcome = R"({"bonus_game_pay_table": "cm", "rounds": [{"selected": [{"win_id": 1}, {"win_id": 2},
            {"win_id": 3}], "unselected": [{"win_id": 4}]}]})",
        .stage = "CreditsAndMultipliers",
        .game = R"("currentMultiplierLabels": ["Screen/Jackpot/Amount"],)"});
    pick(0);
    waitForInput(game);
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "3X");
    EXPECT_EQ(payout(), 0);
    // Its own credits are multiplied by the multiplier that it has just raised.
    pick(1);
    waitForInput(game);
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "4X");
    EXPECT_EQ(payout(), atBet(200));
    EXPECT_EQ(amountOf(1), "200");
    pick(2);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(600));
    EXPECT_EQ(amountOf(2), "400");
    EXPECT_EQ(amountOf(3), "30");
}

// The state names must match FIGHTER_GOOD_ANIM_NAME and FIGHTER_BAD_ANIM_NAME in the test below.
constexpr const char* FIGHTER = R"({"Screen/Fighter": {"position": [-780, -20], "components": {"Animator":
    {"states": {"win": {"length": 0.2}, "lose": {"length": 0.2}}}}}})";

// The picks carry their own values, so the table needs no cards. A FIGHT without game_over is won
// and lifts the multiplier from 1 to 2, and the 200 that follow are paid as 400. A FIGHT with
// game_over is lost: it ends the game and leaves the 400 as they are.
TEST_F(PickemStageTypesTest, AWonFightRaisesTheMultiplierAndALostOneEndsTheGame)
{
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = R"({"key_name": "fights", "cards": []})",
        .outcome = R"({"bonus_game_pay_table": "fights", "outcomes": [{"outcome_type": "pickem",
            "picks": [{"group_code": "FIGHT"}, {"credits": 200}, {"group_code": "FIGHT", "game_over": true}],
            "reveals": [{"credits": 70}]}]})",
        .stage = "CreditsOrFightWithLoseOrMultiplier",
        .game = R"("currentMultiplierLabel": "Screen/Jackpot/Amount", "fightDefinitionsByRound": [{
            "fighterAnimatorParent": "Screen/Fighter", "fighterAnimator": "Screen/Fighter",
            "FIGHTER_GOOD_ANIM_NAME": "win", "FIGHTER_BAD_ANIM_NAME": "lose", "FIGHT_POST_FIGHT_WAIT_TIME1": 0.3}],)",
        .children = FIGHTER});
    pick(0);
    waitForInput(game);
    EXPECT_EQ(game->currentMultiplier, 2);
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "2X");
    // Without fight locations the fighter stays where it was put and the fight keeps its pauses.
    EXPECT_EQ(board->find("Screen/Fighter")->transform()->position(),
        board->find("Screen/Stage0/Picks/Pick0")->transform()->position());
    pick(1);
    waitForInput(game);
    EXPECT_EQ(amountOf(1), "400");
    EXPECT_EQ(payout(), atBet(400));
    pick(2);
    waitForTheEnd();
    EXPECT_TRUE(shows(2, "Ender"));
    EXPECT_EQ(amountOf(3), "70");
    EXPECT_EQ(payout(), atBet(400));
}

// Here the entry count is still 1 after the game has ended, so code that waits for the entries to
// run out would never see this stage finish. Every button shows the special part, whether its
// entry holds credits, a multiplier or nothing.
TEST_F(PickemStageTypesTest, ASingleAdvancePickTakesNoEntry)
{
    const auto game = play<RoundsGame>({.payTable = TWO_WAY_ROUND,
        .outcome = R"({"bonus_game_pay_table": "two", "rounds": [{"selected": [{"win_id": 2}],
            "unselected": [{"win_id": 1}, {"win_id": 3}]}]})",
        .stage = "SinglePickAdvance",
        .items = 3});
    pick(0);
    waitForTheEnd();
    EXPECT_EQ(game->getNumEntries(), 1);
    EXPECT_TRUE(shows(0, "Special"));
    EXPECT_TRUE(shows(1, "Special"));
    EXPECT_TRUE(shows(2, "Special"));
}

// Two different amounts belong to the jackpot: 1000 in jackpot_credits for the table and 5 on the
// group itself. The tests tell them apart by what the label shows and what is paid.
constexpr const char* JACKPOT_TABLE = R"({"key_name": "jp", "jackpot_credits": 1000, "cards": [
    {"id": "c1", "credits": 100}, {"id": "c2", "credits": 40}, {"id": "c0", "credits": 0}],
    "groups": [{"group_code": "JACKPOT", "credits": 5}, {"group_code": "SAVE"}]})";

// The picks pay 0, 100 and 1000, which makes 1100. The 5 credits of the JACKPOT group are not part
// of it. Among the leftovers the SAVE group is shown as a special and "c2" as its plain 40.
TEST_F(PickemStageTypesTest, TheJackpotPaysTheRoundsJackpotAndEndsTheGame)
{
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = JACKPOT_TABLE,
        .outcome = R"({"bonus_game_pay_table": "jp", "outcomes": [{"outcome_type": "pickem",
            "picks": ["c0", "c1", "JACKPOT"], "reveals": ["SAVE", "c2"]}]})",
        .stage = "CreditsOrAdvanceOrJackpotEnd",
        .items = 5});
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "1,000");
    // A pick with nothing to show gives the input back.
    pick(0);
    waitForInput(game);
    pick(1);
    waitForInput(game);
    EXPECT_EQ(payout(), atBet(100));
    pick(2);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(1100));
    EXPECT_TRUE(shows(2, "Special"));
    EXPECT_TRUE(shows(3, "Special"));
    EXPECT_EQ(amountOf(4), "40");
}

// Card "c1" has no end flag of any kind. The game ends because it was the only entry, and the
// jackpot left over is shown without being paid.
TEST_F(PickemStageTypesTest, ACreditsPickThatTakesTheLastEntryEndsTheGame)
{
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = JACKPOT_TABLE,
        .outcome = R"({"bonus_game_pay_table": "jp", "outcomes": [{"outcome_type": "pickem",
            "picks": ["c1"], "reveals": ["JACKPOT"]}]})",
        .stage = "CreditsOrAdvanceOrJackpotEnd",
        .items = 2});
    pick(0);
    waitForTheEnd();
    EXPECT_TRUE(game->hasGameEnded);
    EXPECT_EQ(payout(), atBet(100));
    EXPECT_TRUE(shows(1, "Special"));
}

// The parameter is the number of credits on the entry that led into the round.
class RetreatOrEndTest : public PickemStageTypesTest, public testing::WithParamInterface<int64_t> {};

TEST_P(RetreatOrEndTest, TheEntryThatLedInDecidesARetreatOrTheEnd)
{
    const int64_t leading = GetParam();
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = JACKPOT_TABLE,
        .outcome = R"({"bonus_game_pay_table": "jp", "outcomes": [{"outcome_type": "pickem", "picks": ["c1"]}]})",
        .stage = "RetreatOrEnd",
        .items = 3});
    // No earlier round is played, so the entry that would have led here is put in place by hand,
    // after play and before the tap. Its two reveals also supply what the untouched buttons show:
    // 5 credits as a special on item 0 and 0 credits as an ender on item 2.
    game->pickData = makeShared<PickemPick>(
        JSON::parse(R"({"credits": )" + std::to_string(leading) + R"(, "reveals": [{"credits": 5}, {"credits": 0}]})"),
        "SAVE", PickemPick::Groups());
    pick(1);
    waitForTheEnd();
    EXPECT_TRUE(shows(1, leading != 0 ? "Special" : "Ender"));
    EXPECT_TRUE(shows(0, "Special"));
    EXPECT_TRUE(shows(2, "Ender"));
    // The credits of "c1", 100 in the table, are not paid by this stage.
    EXPECT_EQ(payout(), 0);
}

// Only zero means the end. A negative amount retreats just as a positive one does.
INSTANTIATE_TEST_SUITE_P(Leading, RetreatOrEndTest, testing::Values(5, -5, 0));

// The items of the pool are unsorted on purpose. horizontal_sort_index is the column, and within a
// column the values go to the cells in rising order: 2, 3, 5 in column 1 and 4, 6, 10 in column 2.
// A vertical_shift lights the next cell, and a horizontal_shift moves all the cells to the next
// column.
constexpr const char* LADDER_TABLE = R"({"key_name": "ladder", "pools": [{"key_name": "mults", "items": [
    {"horizontal_sort_index": 1, "multiplier": 3}, {"horizontal_sort_index": 1, "multiplier": 2},
    {"horizontal_sort_index": 1, "multiplier": 5}, {"horizontal_sort_index": 2, "multiplier": 10},
    {"horizontal_sort_index": 2, "multiplier": 4}, {"horizontal_sort_index": 2, "multiplier": 6}]}],
    "rounds": [{"round_number": 1, "wins": [{"id": 1, "pools": [{"key_name": "mults", "vertical_shift": 1}]},
        {"id": 2, "pools": [{"key_name": "mults", "horizontal_shift": 1}]}, {"id": 3, "credits": 100},
        {"id": 4, "credits": 0}]}]})";

constexpr const char* CELLS = R"({"Screen/Cell": {"repeat": {"count": 3, "step": [0, 120]}, "position": [-780, -300],
    "components": {"Animator": {"states": {"*": {"length": 0.1}}}},
    "children": {"Label": {"extends": "kit/label", "with": {"size": 60}}}}})";

// PAYTABLE_POOL_NAME must equal the pool's key_name in LADDER_TABLE. The cells are listed from the
// lowest value to the highest. The text ends in a comma, as Board::game requires.
constexpr const char* LADDER =
    R"("multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions": [{"PAYTABLE_POOL_NAME": "mults",
    "MULTIPLIER_ACTIVATE_ANIMATION_NAME": "on", "MULTIPLIER_ADVANCE_ANIMATION_NAME": "advance",
    "MULTIPLIER_DEACTIVATE_ANIMATION_NAME": "off", "winBox": "Screen/Win", "multiplierCells": [
    {"animator": "Screen/Cell0", "multiplierLabel": "Screen/Cell0/Label"},
    {"animator": "Screen/Cell1", "multiplierLabel": "Screen/Cell1/Label"},
    {"animator": "Screen/Cell2", "multiplierLabel": "Screen/Cell2/Label"}]}],)";

// The cells are the labels expected at the end, from the first cell up. The amount paid is in
// plain credits and is scaled to the wager in the test.
struct LadderCase {
    const char* selected;
    List<std::string> cells;
    int64_t paid;
};

class MultiplierLadderTest : public PickemStageTypesTest, public testing::WithParamInterface<LadderCase> {};

// The first cell is lit from the start, so 100 credits with no advance pay 100 x 2 = 200. With one
// increase and two advances the third cell of column 2 is lit, and they pay 100 x 10 = 1000. Six
// buttons suffice for the longest case: four picks, one leftover and one button that stays empty.
TEST_P(MultiplierLadderTest, TheLitCellMultipliesThePayoutAtTheEnd)
{
    const LadderCase& ladder = GetParam();
    const auto game = play<RoundsGame>({.payTable = LADDER_TABLE,
        .outcome = std::string(R"({"bonus_game_pay_table": "ladder", "rounds": [{"selected": )") + ladder.selected
            + R"(, "unselected": [{"win_id": 2}]}]})",
        .stage = "MultiplierAdvanceOrIncreaseWithCreditsOnEnd",
        .items = 6,
        .game = LADDER,
        .children = CELLS});
    EXPECT_EQ(textOf("Screen/Cell2/Label"), "5X");
    int picked = 0;
    // The number of picks differs between the cases, so the loop runs until the entries are used
    // up. The two frames let a tap take effect before the conditions are read again.
    for (; BonusGamePresenter::instance()->isGameActive && game->getNumEntries() > 0; ++picked) {
        waitForInput(game);
        pick(picked);
        frames(2);
    }
    waitForTheEnd();
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_EQ(textOf("Screen/Cell" + std::to_string(cell) + "/Label"), ladder.cells[cell]);
    EXPECT_EQ(payout(), atBet(ladder.paid));
    // The one item left over shows the increase that it held.
    EXPECT_TRUE(shows(picked, "Special"));
    // The outcome has a single leftover, so the button after it has nothing to reveal.
    EXPECT_FALSE(shows(picked + 1, "Special"));
}

// Credits alone, an advance, an increase, and both: a pick with nothing to show gives the input back.
INSTANTIATE_TEST_SUITE_P(Picks, MultiplierLadderTest,
    testing::Values(LadderCase{R"([{"win_id": 4}, {"win_id": 3}])", {"2X", "3X", "5X"}, 200},
        LadderCase{R"([{"win_id": 4}, {"win_id": 1}, {"win_id": 3}])", {"2X", "3X", "5X"}, 300},
        LadderCase{R"([{"win_id": 2}, {"win_id": 3}])", {"4X", "6X", "10X"}, 400},
        LadderCase{R"([{"win_id": 2}, {"win_id": 1}, {"win_id": 1}, {"win_id": 3}])", {"4X", "6X", "10X"}, 1000}));

// Two advances light cells 1 and 2, and the third asks for cell 3, which does not exist. No cell
// then multiplies the last pick, so its 100 credits are paid as they are and not times 5.
TEST_F(PickemStageTypesTest, AnAdvancePastTheTopCellIsLoggedAndPaysUnmultiplied)
{
    const auto game = play<RoundsGame>({.payTable = LADDER_TABLE,
        .outcome = R"({"bonus_game_pay_table": "ladder", "rounds": [{"selected": [{"win_id": 1}, {"win_id": 1},
            {"win_id": 1}, {"win_id": 3}], "unselected": []}]})",
        .stage = "MultiplierAdvanceOrIncreaseWithCreditsOnEnd",
        .items = 4,
        .game = LADDER,
        .children = CELLS});
    expectError("The multiplier ladder has no cell 3 to advance to.");
    for (int i = 0; i < 4; ++i) {
        waitForInput(game);
        pick(i);
        frames(2);
    }
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(100));
}

// The first increase moves the cells to column 2. The second asks for column 3, which the pool
// lacks, so each of the three cells logs an error of its own and keeps its label. The 100 credits
// are then paid unmultiplied.
TEST_F(PickemStageTypesTest, AnIncreasePastTheLastColumnIsLoggedAndLeavesTheCells)
{
    const auto game = play<RoundsGame>({.payTable = LADDER_TABLE,
        .outcome = R"({"bonus_game_pay_table": "ladder", "rounds": [{"selected": [{"win_id": 2}, {"win_id": 2},
            {"win_id": 3}], "unselected": []}]})",
        .stage = "MultiplierAdvanceOrIncreaseWithCreditsOnEnd",
        .items = 3,
        .game = LADDER,
        .children = CELLS});
    for (int cell = 0; cell < 3; ++cell)
        expectError("The multiplier ladder has no value for cell " + std::to_string(cell) + " in column 3.");
    for (int i = 0; i < 3; ++i) {
        waitForInput(game);
        pick(i);
        frames(2);
    }
    waitForTheEnd();
    EXPECT_EQ(textOf("Screen/Cell0/Label"), "4X");
    EXPECT_EQ(textOf("Screen/Cell2/Label"), "10X");
    EXPECT_EQ(payout(), atBet(100));
}

// A gem is worth 10 on its own card while its group is worth 1000. Which of the two is paid
// depends on the stage, and the find tests below rely on the difference.
constexpr const char* GEMS = R"({"key_name": "gems", "cards": [{"id": "gem", "credits": 10, "group_code": "GEM"},
    {"id": "coin", "credits": 50}, {"id": "skull", "credits": 5, "group_code": "SKULL"}, {"id": "dust", "credits": 0}],
    "groups": [{"group_code": "GEM", "credits": 1000}, {"group_code": "SKULL"}]})";

// The icons start inactive, so an active one can only have been switched on by a find.
constexpr const char* COUNTER = R"({"Screen/Count": {"repeat": {"count": 3, "step": [90, 0]}, "position": [-870, -300],
    "active": false, "children": {"Icon": {"extends": "kit/icon", "with": {"icon": "💎", "size": 80}}}}})";

// The picks pay 50 + 10 + 0 + 10 = 70: this stage pays a gem its card's credits, not the 1000 of
// its group. The second gem reaches numToFind and ends the round.
TEST_F(PickemStageTypesTest, FindingTheLastOfAGroupEndsTheRoundAndEachFindFillsTheCounter)
{
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = GEMS,
        .outcome = R"({"bonus_game_pay_table": "gems", "outcomes": [{"outcome_type": "pickem",
            "picks": ["coin", "gem", "dust", "gem"], "reveals": ["skull", "coin"]}]})",
        .stage = "FindToAdvanceWithCreditsAndBadEnd",
        .items = 6,
        .round = R"("findDefinition": {"numToFind": 2, "findGroupId": "GEM", "endGroupId": "SKULL",
            "countGos": ["Screen/Count0", "Screen/Count1", "Screen/Count2"]},)",
        .children = COUNTER});
    // A round of finds counts from nothing whatever an earlier one found.
    game->numFound = 2;
    // The stage is started once more after numFound has been spoiled, to show that starting it
    // resets the count.
    game->initStage();
    EXPECT_EQ(game->numFound, 0);
    pick(0);
    waitForInput(game);
    pick(1);
    waitForInput(game);
    EXPECT_EQ(game->numFound, 1);
    // The counter fills from the index given by numFound, so the first find switches on Count1 and
    // leaves Count0 dark.
    EXPECT_TRUE(board->find("Screen/Count1")->isActive());
    EXPECT_FALSE(board->find("Screen/Count0")->isActive());
    EXPECT_EQ(amountOf(1), "10");
    pick(2);
    waitForInput(game);
    pick(3);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(70));
    EXPECT_TRUE(shows(4, "Ender"));
    EXPECT_EQ(amountOf(4), "5");
    EXPECT_EQ(amountOf(5), "50");
}

// The end item pays its own 5 credits before the game ends. This round names no countGos, so a
// find stage works without a counter.
TEST_F(PickemStageTypesTest, AnEndItemPaysItsCreditsAndEndsTheGame)
{
    const auto game = play<PickemGame>({.className = "GenericPickemOutcomePickemGame",
        .payTableType = "pickem",
        .payTable = GEMS,
        .outcome = R"({"bonus_game_pay_table": "gems", "outcomes": [{"outcome_type": "pickem",
            "picks": ["skull"], "reveals": ["gem", "coin"]}]})",
        .stage = "FindToAdvanceWithCreditsAndBadEnd",
        .items = 3,
        .round = R"("findDefinition": {"numToFind": 2, "findGroupId": "GEM", "endGroupId": "SKULL"},)"});
    pick(2);
    waitForTheEnd();
    EXPECT_TRUE(shows(2, "Ender"));
    EXPECT_TRUE(shows(0, "Special"));
    EXPECT_EQ(payout(), atBet(5));
}

// The coin pays 50 and the second gem, on the fourth tap, pays the group's 1000, which makes 1050.
// A gem's own 10 credits are not paid here, unlike in FindToAdvanceWithCreditsAndBadEnd. Finding
// the group does not end the round, since the input comes back for a fifth pick.
TEST_F(PickemStageTypesTest, FindingAllOfAGroupPaysItsJackpot)
{
    const auto game = play<AnyGame>({.className = "GenericPickemGameGO",
        .payTableType = "pickem",
        .payTable = GEMS,
        .outcome = R"({"bonus_game_pay_table": "gems", "outcomes": [{"outcome_type": "pickem",
            "picks": ["gem", "dust", "coin", "gem", "gem"], "reveals": ["skull"]}]})",
        .stage = "FindJackpotWithCreditsAndBadEnd",
        .items = 6,
        .round = R"("jackpotLabel": "Screen/Jackpot/Amount",)",
        .children = R"({"Screen/Found": {"components": {"Animator": {"states": {"found all": {"length": 0.3}}}}}})",
        .component = "FindJackpotWithCreditsAndBadEnd",
        .componentFields = R"("numToFind": 2, "findGroupId": "GEM", "foundAllAnimator": "../Found",)"});
    const Ref<FindJackpotWithCreditsAndBadEnd> round =
        board->find("Screen/Round0")->component<FindJackpotWithCreditsAndBadEnd>();
    // The amount comes from the GEM group of the table and is already scaled to the wager, so it
    // can be paid as it is.
    EXPECT_EQ(round->jackpotAmount, atBet(1000));
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "1,000");
    for (int item = 0; item < 4; ++item) {
        waitForInput(game);
        pick(item);
    }
    waitForInput(game);
    EXPECT_EQ(payout(), atBet(1050));
    // A find past the number wanted pays nothing more.
    pick(4);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(1050));
    // The late gem is still counted, so numFound can exceed numToFind and must not be taken as
    // limited by it.
    EXPECT_EQ(round->numFound, 3);
}

// Credits are paid with the multiplier as it stood before the pick, and only then is it raised:
// 100 x 1, then up by 2 to 3X, then 50 x 3 = 150, then up by 1 to 4X. CreditsAndMultipliers does
// it the other way round. The bad pick adds its plain 20 to the 250.
TEST_F(PickemStageTypesTest, EachGoodPickPaysItsCreditsTimesTheRunningMultiplierAndRaisesIt)
{
    const auto game = play<AnyGame>({.className = "GenericPickemGameGO",
        .payTableType = "pickem",
        .payTable = R"({"key_name": "ctm", "cards": []})",
        .outcome = R"({"bonus_game_pay_table": "ctm", "outcomes": [{"outcome_type": "pickem",
            "picks": [{"credits": 100, "multiplier": 2}, {"credits": 50, "multiplier": 1}, {"group_code": "BAD", "credits": 20}],
            "reveals": [{"group_code": "BAD"}, {"credits": 70, "multiplier": 1}]}]})",
        .stage = "CreditsThenMultiplierThenTotal",
        .items = 5,
        .round = R"("multiplierLabel": "Screen/Jackpot/Amount",)",
        .component = "PickingRoundCreditsThenMultiplierThenTotal"});
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "1X");
    pick(0);
    waitForInput(game);
    EXPECT_EQ(payout(), atBet(100));
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "3X");
    pick(1);
    waitForInput(game);
    EXPECT_EQ(payout(), atBet(250));
    EXPECT_EQ(amountOf(1), "150");
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "4X");
    // A bad pick's credits are paid without the multiplier.
    pick(2);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(270));
    EXPECT_TRUE(shows(3, "Ender"));
    EXPECT_EQ(amountOf(4), "70");
}

// The dash is a placeholder text, so a rung that the stage leaves alone can be told from one that
// it has filled.
constexpr const char* RUNGS = R"({"Screen/Rung": {"repeat": {"count": 4, "step": [0, 110]}, "position": [-780, -360],
    "children": {"Label": {"extends": "kit/label", "with": {"size": 56, "text": "-"}}}}})";

// The cards hold three different amounts, 100, 250 and 500, as the two cards of 500 share a rung.
// Pick 0 wins the first rung for 100. The multiplier then doubles the other two to 500 and 1000,
// and card "c" wins the second rung at its new 500, for 600 in all.
TEST_F(PickemStageTypesTest, TheLadderPaysItsRungsAndAMultiplierDoublesThoseNotWon)
{
    // Four labels meet three jackpots, and this is logged while the board is being set up, so the
    // error must be announced before play.
    expectError("The number of jackpot labels does NOT match the number of jackpots!");
    const auto game = play<AnyGame>({.className = "GenericPickemGameGO",
        .payTableType = "pickem",
        .payTable = R"({"key_name": "rungs", "cards": [{"id": "b", "credits": 100}, {"id": "c", "credits": 250},
            {"id": "d", "credits": 500}, {"id": "e", "credits": 500}, {"id": "m", "multiplier": 2}]})",
        .outcome = R"({"bonus_game_pay_table": "rungs", "outcomes": [{"outcome_type": "pickem",
            "picks": ["b", "m", "c"], "reveals": ["d", "e"]}]})",
        .stage = "JackpotLadder",
        .items = 5,
        .children = RUNGS,
        .component = "PickingRoundJackpotLadder",
        .componentFields =
            R"("WAIT_BETWEEN_MULTIPLY_CREDITS": 0.05, "ladderJackpotLabels": [{"widget": "../Rung0/Label"},
            {"widget": "../Rung1/Label"}, {"widget": "../Rung2/Label"}, {"widget": "../Rung3/Label"}],)"});
    const Ref<PickingRoundJackpotLadder> ladder = board->find("Screen/Round0")->component<PickingRoundJackpotLadder>();
    EXPECT_EQ(ladder->numJackpots, 3);
    EXPECT_EQ(textOf("Screen/Rung2/Label"), "500");
    // The surplus label keeps its dash.
    EXPECT_EQ(textOf("Screen/Rung3/Label"), "-");
    pick(0);
    waitForInput(game);
    EXPECT_EQ(payout(), atBet(100));
    pick(1);
    waitForInput(game);
    EXPECT_EQ(textOf("Screen/Rung0/Label"), "100");
    EXPECT_EQ(textOf("Screen/Rung1/Label"), "500");
    EXPECT_EQ(textOf("Screen/Rung2/Label"), "1,000");
    // The rung's amount is paid, not the pick's own.
    pick(2);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(600));
}

// There is one label for two amounts, so the first pick uses up the only rung with its 100. The
// second finds none, logs an error and falls back on the card's own 250, for 350 in all.
TEST_F(PickemStageTypesTest, ACreditsPickAfterTheLastRungPaysItsOwnCredits)
{
    expectError("The number of jackpot labels does NOT match the number of jackpots!");
    const auto game = play<AnyGame>({.className = "GenericPickemGameGO",
        .payTableType = "pickem",
        .payTable = R"({"key_name": "rung", "cards": [{"id": "b", "credits": 100}, {"id": "c", "credits": 250}]})",
        .outcome = R"({"bonus_game_pay_table": "rung", "outcomes": [{"outcome_type": "pickem", "picks": ["b", "c"]}]})",
        .stage = "JackpotLadder",
        .items = 2,
        .children = RUNGS,
        .component = "PickingRoundJackpotLadder",
        .componentFields = R"("ladderJackpotLabels": [{"widget": "../Rung0/Label"}],)"});
    pick(0);
    waitForInput(game);
    expectError("The jackpot ladder has no rung left for a credits pick.");
    pick(1);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(350));
}

// Win 5 is the collect-all, as 100 + 200 + 300 = 600. The leftover credits are dealt first and the
// blank last, although the blank stands between them in the table, so items 0 to 2 show coins and
// item 3 the ender.
TEST_F(PickemStageTypesTest, ACollectAllPickShowsTheOtherWinsAsWonAndPaysThemTogether)
{
    play<WheelGame>({.className = "GenericWheelOutcomePickemGame",
        .payTableType = "wheel",
        .payTable = R"({"key_name": "wheel", "rounds": [{"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 0}, {"id": 4, "credits": 300, "continue": true},
            {"id": 5, "credits": 600, "continue": true}]}]})",
        .outcome = R"({"bonus_game_pay_table": "wheel", "outcomes": [{"outcome_type": "wheel", "win_id": 5}]})",
        .stage = "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd",
        .items = 5});
    pick(4);
    // The state "reveal" is the one for picked credits, where an ordinary leftover would use
    // "reveal_gray". At this point the last amount is on show and nothing has been paid yet: the
    // total follows in one sum.
    waitFor("the credits shown", [&] { return isIn(2, "reveal"); });
    EXPECT_EQ(payout(), 0);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(600));
    EXPECT_TRUE(shows(4, "Special"));
    for (int item = 0; item < 3; ++item)
        EXPECT_TRUE(shows(item, "Coins")) << item;
    EXPECT_TRUE(shows(3, "Ender"));
    EXPECT_EQ(amountOf(2), "300");
}

// The others add up to 100 and not to 250, so this is a plain credits win. Only the 250 is paid,
// and the 100 on item 1 is merely shown.
TEST_F(PickemStageTypesTest, AWheelCreditsPickPaysItselfAndShowsTheOthersUnwon)
{
    play<WheelGame>({.className = "GenericWheelOutcomePickemGame",
        .payTableType = "wheel",
        .payTable = R"({"key_name": "wheel", "rounds": [{"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 250, "continue": true}, {"id": 3, "credits": 0}]}]})",
        .outcome = R"({"bonus_game_pay_table": "wheel", "outcomes": [{"outcome_type": "wheel", "win_id": 2}]})",
        .stage = "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd",
        .items = 3});
    pick(0);
    waitForTheEnd();
    EXPECT_EQ(payout(), atBet(250));
    EXPECT_TRUE(shows(1, "Coins"));
    EXPECT_TRUE(shows(2, "Ender"));
}

} // namespace

} // namespace casino
