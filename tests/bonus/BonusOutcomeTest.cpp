/*
 * Builds bonus outcomes from short JSON texts and checks the picks, reveals, credits and round
 * data read out of them. The fixture brings the game to the lobby and pushes a machine; each test
 * then calls bonus(), directly or through pickem(), which replaces the static pay tables and
 * returns an outcome that names the new table "t". The pay tables are shared static state, so they
 * hold what the latest call to bonus() put there. Outcomes that hand out entries one by one are
 * used up as they are read, so the order of the checks matters in those tests.
 */
#include "app/GameState.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/ThresholdLadderOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class BonusOutcomeTest : public GameTest {
public:
    BonusOutcomeTest()
    {
        startToLobby();
        GameState::pushGame(LobbyGame::find("orchard01"));
    }

    /// A bonus with these members, whose pay table has those.
    static Shared<SlotOutcome> bonus(const std::string& type, const std::string& paytable, const std::string& members)
    {
        // Of two tables with the same name the first one stands, so without this reset a "t" from
        // an earlier call would hide the new one.
        BonusGamePaytable::resetStaticClassData();
        // The fragment is spliced in after the table's key name and a comma, so it must be at
        // least one JSON member, with no outer braces and no trailing comma. The members of the
        // outcome below follow the same rule.
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": ")" + type + R"(", "pay_tables": [{"key_name": "t", )" + paytable + "}]}")});
        return makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "t", )" + members + "}"));
    }

    static PickemOutcome pickem(const std::string& picks)
    {
        // The "bonus" group lists card 2 before card 1 on purpose, to show that cards are dealt by
        // number. TOP has no cards at all, and BAD has a card without a number.
        return PickemOutcome(bonus("pickem", R"("jackpot_credits": 1000,
            "cards": [{"id": "a", "credits": 10, "jackpot_increase": 5, "reveals": [{"credits": 7}]}],
            "groups": [
                {"group_code": "bonus", "cards": [{"card_number": 2, "credits": 22}, {"card_number": 1, "credits": 11}]},
                {"group_code": "BAD", "cards": [{"credits": 3}]},
                {"group_code": "TOP", "win_jackpot": true, "bonus_game": "next"}])",
            R"("outcomes": [{"outcome_type": "pickem", )" + picks + "}]"));
    }

    // A template because entries and reveals need not have the same type; it asks for a pointer to
    // a list of pointers to something with credits.
    template <typename Picks>
    static List<int64_t> creditsOf(const Picks& picks)
    {
        List<int64_t> credits;
        for (const auto& pick : *picks)
            credits.push_back(pick->credits);
        return credits;
    }
};

TEST_F(BonusOutcomeTest, NamedPicksFindTheirCards)
{
    const PickemOutcome outcome =
        pickem(R"("picks": ["a", "BONUS", "BONUS", "TOP", "bad", "", "a"], "reveals": ["BONUS", "a"])");
    // Names match whatever their case. The two BONUS picks take card 1 (11) and then card 2 (22),
    // TOP has no credits, and "bad" finds 3. Seven names give five entries, since the empty name
    // and the repeated "a" add none.
    EXPECT_EQ(creditsOf(outcome.entries), (List<int64_t>{10, 11, 22, 0, 3}));
    EXPECT_EQ(creditsOf(outcome.reveals), (List<int64_t>{22, 10}));
    // The jackpot starts at 1000 and card "a" adds 5. The card is named three times in all, yet
    // its increase counts once.
    EXPECT_EQ(outcome.jackpotFinalValue, 1005);

    const auto& picks = *outcome.entries;
    EXPECT_EQ(picks[0]->getNextReveal()->credits, 7);
    EXPECT_TRUE(picks[3]->isJackpot);
    EXPECT_EQ(picks[3]->bonusGame, "next");
    // Nothing in the table marks the BAD group as ending the game; that follows from the group's
    // code.
    EXPECT_TRUE(picks[4]->isGameOver);
}

TEST_F(BonusOutcomeTest, PicksSentAsObjectsCompleteTheirCards)
{
    const PickemOutcome outcome = pickem(R"(
        "modifiers": {"double": {"instant_multiplier": 2}},
        "picks": [{"credits": 40, "modifier": "double"}, {"collect_all": true},
            {"credits": 99, "group_code": "BAD", "multiplier": 3}],
        "reveals": [{"group_code": "BAD", "multiplier": 5}])");
    // The third pick sends 99 credits, but the card of its group replaces them with 3. The first
    // names no group and keeps its 40.
    EXPECT_EQ(creditsOf(outcome.entries), (List<int64_t>{40, 0, 3}));
    const auto& picks = *outcome.entries;
    // The pick itself carries just the name "double"; the 2 is looked up among the outcome's
    // modifiers.
    EXPECT_EQ(picks[0]->multiplier, 2);
    EXPECT_TRUE(picks[1]->isCollectAll && picks[1]->isGameOver);
    // The pick's multiplier is 3 and the reveal's is 5, so reveals count towards the final
    // multiplier too.
    EXPECT_EQ(outcome.finalMultiplier, 5);
}

TEST_F(BonusOutcomeTest, EachSpinOfAWheelHasOneEntryAndRevealsTheOtherSlices)
{
    const auto spins = bonus("wheel", R"("rounds": [
        {"wins": [{"id": 1, "credits": 10}, {"id": 2, "credits": 20}, {"id": 3, "credits": 30}]},
        {"wins": [{"id": 2, "credits": 40}, {"id": 5, "credits": 50}]}])",
        R"("round_1_stop_id": 2, "outcomes": [{"outcome_type": "wheel", "win_id": 2}, {"win_id": 5}])");

    const WheelOutcome single(spins, false, 2);
    // Each entry is sought in the round of its own spin: id 2 in the first round gives 20, id 5 in
    // the second gives 50. The slices not hit, 10, 30 and 40, become the reveals.
    EXPECT_EQ(creditsOf(single.entries), (List<int64_t>{20, 50}));
    EXPECT_EQ(creditsOf(single.reveals), (List<int64_t>{10, 30, 40}));
    EXPECT_EQ(single.lookAtNextEntry()->winIndex, 1);
    // The outcome has no stop id for the second round, which reads as -1.
    EXPECT_EQ(single.roundStopIDS, (List<int>{2, -1}));
    // Rounds count from zero, so 2 lies past the last one and gives an empty list.
    EXPECT_TRUE(single.getAllPaytableEntriesForRound(2).empty());
    // With true, an id is matched across the rounds: id 2 stands in both and gives 20 and 40, then
    // id 5 gives 50.
    EXPECT_EQ(creditsOf(WheelOutcome(spins, true).entries), (List<int64_t>{20, 40, 50}));
}

TEST_F(BonusOutcomeTest, AMegaWheelGivesItsPicksSortedAndThenItsReveals)
{
    MegaWheelOutcome outcome(bonus("wheel", R"("picks": [{"id": 1}, {"id": 2}, {"id": 5}, {"id": 9}],
        "rounds": [{"wins": [{"id": 1}, {"id": 2, "credits": 500}, {"id": 3}, {"id": 4, "credits": 250}]}])",
        R"("round_1_stop_id": 3, "outcomes": [{"outcome_type": "wheel_pickem", "picks": [5, 2], "reveals": [9, 1]}])"));
    // The picks 5 and 2 come out in ascending order, while the reveals 9 and 1 keep the order in
    // which they were sent.
    for (const int id : {2, 5, 9, 1})
        EXPECT_EQ(outcome.getNextEntry()->id, id);
    EXPECT_FALSE(outcome.getNextEntry());
    // Stop id 3 belongs to the third slice, which is index 2 from zero.
    EXPECT_EQ(outcome.sliceToStop(), 2);
    // Wins without credits are left out, so four wins give two values.
    EXPECT_EQ(outcome.creditValues(), (List<int>{500, 250}));
}

TEST_F(BonusOutcomeTest, ARoundsPickStandsForThePayTablesWinAndItsGroup)
{
    const NewBaseBonusGameOutcome outcome(bonus("base_bonus", R"("groups": [{"key_name": "end", "game_over": true}],
        "rounds": [{"round_number": 1, "wins": [{"id": 7, "credits": 70, "group": "end", "end_round": true}]}])",
        R"("rounds": [{"selected": [{"win_id": 7, "credits": 1}], "unselected": [{"credits": 5, "add_wins": 2}]}])"));
    const Shared<RoundPicks> round = outcome.getRoundPicksAsList().front();
    // The pick was sent with 1 credit, but win 7 of the pay table says 70, and the table prevails.
    EXPECT_EQ(round->getHighestPossibleCreditValue(), 70);
    const Shared<BasePick> pick = round->getNextEntry();
    EXPECT_TRUE(pick->isGameOver);
    EXPECT_FALSE(pick->canAdvance);
    EXPECT_FALSE(outcome.hasPicksLeft());
    // The highest value covers what has not been read yet. With the 70 taken, the unselected 5 is
    // the best left.
    EXPECT_EQ(round->getHighestPossibleCreditValue(), 5);
    EXPECT_EQ(round->getNextReveal()->additionalPicks, 2);
}

TEST_F(BonusOutcomeTest, LaddersAndCrosswordsBearWithGaps)
{
    ThresholdLadderOutcome ladder(bonus("ladder", R"("rounds": [])",
        R"("outcomes": [{"outcome_type": "ladder", "win_round": 2, "cards_picked": [[3], [4]], "cards_revealed": [[1]]}])"));
    // The server counts rounds from one and the outcome from zero, so 2 becomes 1.
    EXPECT_EQ(ladder.winRound, 1);
    EXPECT_EQ(ladder.getNextEntry()->getNextReveal(), 1);
    // There are two lists of picked cards but one of revealed cards; the second round is still
    // built, and its reveals are simply empty.
    EXPECT_EQ(ladder.getNextEntry()->getNextReveal(), -1);

    CrosswordOutcome crossword(bonus("crossword", R"("rounds": [])",
        R"("picks": ["Ét", "", "B"], "words": [{"word": "BE", "credits": 100}, {"word": "ME", "credits": 250}])"));
    // The letter is the first character, not the first byte: É takes two bytes in UTF-8.
    EXPECT_EQ(crossword.getNextEntry()->letter, u'É');
    EXPECT_EQ(crossword.revealCount(), 2);
    EXPECT_EQ(crossword.getTotalCredits(), 350);
}

} // namespace

} // namespace casino
