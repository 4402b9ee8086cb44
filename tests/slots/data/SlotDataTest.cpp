/*
 * Feeds small JSON snippets to the parsers of slot data and checks the objects that come out:
 * outcomes with their respins and bonuses, bonus rules, mutations, sticky cells, symbols, wagers
 * and wing paths, and last the spin actions sent to the server. The snippets hold little more than
 * the keys under test, so they also show which keys may be missing. Several parsers fill static
 * tables, such as those for symbols and wagers, which have to be populated before the lookups that
 * follow.
 */
#include "core/json/JSON.h"
#include "server/ServerAction.h"
#include "slots/data/BonusRule.h"
#include "slots/data/ReevaluationSpinData.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceData.h"
#include "slots/data/SlotSymbolData.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/PaperFoldMutation.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/data/mutations/WordMutation.h"
#include "store/mysterygift/MysteryGift.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using SlotDataTest = SceneTest;

Shared<SlotOutcome> outcomeOf(std::string_view json)
{
    return makeShared<SlotOutcome>(JSON::parse(json));
}

// The parsed root is read by key, so a bare array is wrapped in an object first.
List<Shared<JSON>> itemsOf(const std::string& array)
{
    return JSON::parse("{\"items\":" + array + "}")->getJsonArray("items");
}

// Goes through MutationManager, so the type string in the JSON picks the class as it does in play.
// The manager is gone on return, but the shared pointer keeps the mutation alive. Ask for
// MutationBase when the class is not known beforehand.
template <typename Mutation = StandardMutation>
Shared<Mutation> mutationOf(const std::string& json)
{
    MutationManager manager;
    manager.setMutationsFromOutcome(JSON::parse("{\"mutations\":[" + json + "]}"));
    return manager.mutations.front().as<Mutation>();
}

TEST_F(SlotDataTest, ARespinInheritsSettingsButNotTheEventsOfItsSpin)
{
    // The spin carries every kind of event that a respin might wrongly copy. Of its two
    // reevaluations only the one with reevaluated_stops makes a respin, hence the count of 1.
    const auto spin = outcomeOf(R"({"reel_set": "base", "reel_stops": [1, 2], "multiplier": 3, "mutations": [{}],
        "new_stickies": [{"reel": 1}], "outcomes": [{"win_id": 7}], "mystery_gifts": [{}],
        "reevaluations": [{"type": "other"}, {"reevaluated_stops": [4, 5]}]})");
    const auto respins = spin->getReevaluationSpins();
    ASSERT_EQ(respins.count(), 1);
    EXPECT_EQ(respins[0]->getReelSet(), "base");
    // The reel set comes from the spin, but the stops are the respin's own: 4 and 5 replace 1 and
    // 2.
    EXPECT_EQ(respins[0]->getReelStops(), (List<int>{4, 5}));
    EXPECT_FALSE(respins[0]->hasSubOutcomes() || respins[0]->hasStickySymbols());
    EXPECT_TRUE(respins[0]->getMutations().empty());
    // A sub-outcome takes over the multiplier of its spin, as its own JSON has none.
    EXPECT_EQ(spin->getSubOutcomes()[0]->getMultiplier(), 3);

    // Both are processed, so a respin that had inherited the gift would bring the count to 2.
    spin->processBonus();
    respins[0]->processBonus();
    EXPECT_EQ(MysteryGift::outcomes.count(), 1);
}

TEST_F(SlotDataTest, WinsComeFromTheRightPlaces)
{
    // Outcomes of a plain reevaluation count as wins, but not those of an entry that has
    // reevaluated_stops or is a symbol_shuffle. Under bonus_symbol_accumulation they are taken
    // from the bonus games. Outcomes under games are layered wins, whether games is an array or an
    // object keyed by layer. Reevaluations given as an object instead of a list yield none.
    const struct {
        const char* reevaluation;
        int wins;
        int layeredWins;
    } cases[] = {
        {R"([{"outcomes": [{}, {}]}])", 2, 0},
        {R"([{"outcomes": [{}], "reevaluated_stops": [1]}, {"outcomes": [{}], "type": "symbol_shuffle"}])", 0, 0},
        {R"([{"type": "bonus_symbol_accumulation", "bonus_games": [{"outcomes": [{}]}]}])", 1, 0},
        {R"([{"games": [{"outcomes": [{}]}, {"outcomes": [{}]}]}])", 0, 2},
        {R"([{"games": {"1": {"outcomes": [{}]}}}])", 0, 1},
        {R"({"cell_reevaluation": []})", 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reevaluation);
        const auto outcome = outcomeOf(std::string("{\"reevaluations\":") + each.reevaluation + "}");
        const auto layered = outcome->getReevaluationSubOutcomesByLayer();
        EXPECT_EQ(outcome->getSubOutcomes().count(), each.wins);
        EXPECT_EQ(layered.count(), each.layeredWins);
        // Wins of either kind count here: the fourth case has no plain ones but two layered ones
        // and must still be true.
        EXPECT_EQ(outcome->hasSubOutcomes(), each.wins + each.layeredWins > 0);
        // Layers count from 0, so the second game of the array is layer 1; in the object form the
        // key "1" gives the layer.
        EXPECT_TRUE(layered.empty() || layered.back()->layer == 1);
    }
}

TEST_F(SlotDataTest, BonusesAreFoundAtAnyDepthAndAmongGiftsOnlyWhenAsked)
{
    // There are two wheels, told apart by their parameter: 1 is among the gifts and 2 is nested
    // inside the portal.
    const auto spin = outcomeOf(R"({"mystery_gifts": [{"bonus_game": "wheel", "parameter": 1}],
        "outcomes": [{"bonus_game": "portal", "outcomes": [{"bonus_game": "wheel", "parameter": 2}, {"bonus_game": "m2"}]}]})");
    EXPECT_EQ(SlotOutcome::getBonusGameOutcome(spin, "wheel")->getParameter(), 2);
    // With both flags set, the gift is found ahead of the wheel among the outcomes.
    EXPECT_EQ(SlotOutcome::getBonusGameOutcome(spin, "wheel", true, true)->getParameter(), 1);
    // The name is completed by a number: the prefix "m" finds "m2", one level down.
    EXPECT_EQ(SlotOutcome::getPickMajorFreeSpinOutcome(spin, "m", 4)->getBonusGame(), "m2");
    EXPECT_FALSE(SlotOutcome::getBonusGameOutcome(spin, "pickem"));
}

TEST_F(SlotDataTest, BonusesWithoutARuleFollowTheirCatalogueEntry)
{
    const auto rules = BonusRule::allOf(JSON::parse(R"({
        "bonus_rules": [{"bonus_game": "b", "kind": "credit", "outcome": "mega_wheel"}],
        "bonus_games_data": [{"key_name": "a", "gift": 1}, {"key_name": "b"}, {"key_name": "c", "pay_table_type": "base_bonus"}]})"));
    // One explicit rule plus three catalogue entries give three rules and not four, because "b"
    // already has its own. Explicit rules come first, then "a" and "c".
    ASSERT_EQ(rules.count(), 3);
    // The kind and the store are separate: this credit bonus is read as a mega wheel and stored as
    // a challenge.
    EXPECT_TRUE(rules[0].reader == BonusRule::Reader::MegaWheel && rules[0].storeAs == BonusRule::Store::Challenge);
    EXPECT_TRUE(rules[1].kind == BonusRule::Kind::Gifting && rules[1].storeAs == BonusRule::Store::Gifting);
    EXPECT_TRUE(rules[2].kind == BonusRule::Kind::Challenge && rules[2].reader == BonusRule::Reader::BaseBonus);
}

TEST_F(SlotDataTest, MutationsKeepTheirOwnIndexBases)
{
    // These positions count from 1 in the JSON and from 0 in the object, so [2, 1] becomes reel 1,
    // symbol 0.
    const auto cells =
        mutationOf(R"({"type": "replacement_cell_wild", "cell_positions": [[2, 1]], "replace_symbols": ["W2"]})");
    EXPECT_EQ(cells->replacementCells[0].reelIndex, 1);
    EXPECT_EQ(cells->replacementCells[0].symbolIndex, 0);
    EXPECT_EQ(cells->replacementCells[0].replaceSymbol, "W2");

    // Here the numbers stay as sent. Column 2 is the leftmost although it is listed second, and
    // the row is taken from that column, not the 1 that column 3 starts with. The total is 2 + 1 =
    // 3 cells.
    const auto block = mutationOf(R"({"type": "matrix_block_replacement", "cell_positions": {"3": [1, 2], "2": [2]}})");
    EXPECT_EQ((List<int>{block->topLeftColumnIndex, block->topLeftRowIndex, block->totalNumberOfMutations}),
        (List<int>{2, 2, 3}));

    // Reel 12 lies outside the grid. That cell is reported and dropped, while the valid one in the
    // same mutation is kept.
    expectError("names a cell outside the reels");
    const auto triggers = mutationOf(
        R"({"type": "trigger_replace_multi", "reels": [1], "reel_2_position_3": "WD", "reel_12_position_0": "WD"})");
    EXPECT_EQ(triggers->triggerSymbolNames[2][3], "WD");

    // The sticky symbol and the trigger wild name the same cell, reel 1, position 2, and the
    // trigger wild's "B" is the one that stays.
    const auto locking =
        mutationOf(R"({"type": "symbol_locking_with_freespins", "wheel": [{"selected": true, "value": 5}],
        "new_stickies": [{"reel": 1, "position": 2, "to_symbol": "A"}], "trigger_wilds": [{"reel": 1, "position": 2, "to_symbol": "B"}]})");
    EXPECT_EQ(locking->triggerSymbolNames[1][2], "B");
    EXPECT_EQ(locking->reveals[0]->value, 5);

    // Reels are read in order up to the first gap: reel_0 and reel_1 count, and reel_3 is not
    // reached because reel_2 is missing.
    EXPECT_EQ(mutationOf(R"({"type": "contract_on_checkpoint", "reel_0": 3, "reel_1": 5, "reel_3": 4})")
                  ->symbolRandomReelExpanderData.count(),
        2);
    // One trail to two games becomes two entries, and the second carries its target game 3 as the
    // layer.
    EXPECT_EQ(
        mutationOf(
            R"({"type": "multi_reel_expanding_wild_transfer", "sparkle_trails": [{"reel": 2, "to_games": [1, 3]}]})")
            ->toMutations[1]
            .layer,
        3);
    EXPECT_EQ(mutationOf<PaperFoldMutation>(
                  R"({"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": [{"from_position": [1, 2]}]})")
                  ->paperFolds[0]
                  .rowID,
        2);

    const auto word =
        mutationOf<WordMutation>(R"({"type": "word_freespin", "next_word": "CAT", "word_multpliers": [{"reel": 0}]})");
    // With just next_word given, the word moves up to be the current one and the next stays empty.
    // Joining both with a slash checks the two fields at once.
    EXPECT_EQ(word->currentWord + "/" + word->nextWord, "CAT/");
    // This index goes the other way: reel 0 in the JSON becomes reelID 1.
    EXPECT_EQ(word->wordMultipliers[0].reelID, 1);
}

// Guards against a parser that relies on its own keys being there. A new mutation type belongs in
// this list.
TEST_F(SlotDataTest, EveryMutationTypeParsesWithOnlyTheCommonKeys)
{
    const char* types[] = {"multi_reel_replacement", "symbol_expansion", "symbol_expansion_reel_replacement",
        "nudging_wild", "spotlight_reel_effect", "multi_reel_advanced_replacement", "replacement_cell_wild",
        "matrix_cell_replacement", "matrix_block_replacement", "progressive_vertical_wilds", "trigger_replace_multi",
        "trigger_replace_multi_prob", "symbol_rise_and_fall", "left_right_trigger_replace", "linking_wilds",
        "symbol_replace_multi", "symbol_random_reel_expander", "contract_on_checkpoint",
        "free_spin_trigger_wild_locking", "symbol_locking_with_freespins", "symbol_locking_with_scatter_wins",
        "symbol_locking_with_mutating_symbols", "sliding_sticky_symbols", "free_spin_wild_picks",
        "free_spins_award_mutator", "multi_reel_paper_fold_wild_transfer", "multi_reel_expanding_wild_transfer",
        "jackpot_multiplier", "free_spin_battle_multiplier", "word_freespin", "expanding_sticky",
        "free_spin_battle_mode"};
    for (const char* type : types) {
        const auto mutation = mutationOf<MutationBase>(
            std::string(R"({"type": ")") + type + R"(", "reels": [0, 2], "symbol": "WD", "replace_symbol": "M1"})");
        ASSERT_TRUE(mutation) << type;
        EXPECT_EQ(mutation->type, type);
        // Not every type need be a StandardMutation, so the fields of that class are checked only
        // where the cast succeeds.
        if (const auto standard = mutation.as<StandardMutation>()) {
            EXPECT_EQ(standard->reels, (List<int>{0, 2})) << type;
            EXPECT_EQ(standard->symbol + standard->replaceSymbol, "WDM1") << type;
        }
    }
}

TEST_F(SlotDataTest, AReevaluationMayNotNameAStickyCellTwice)
{
    // Position 3 and a missing position are different cells of reel 2, so both are kept. Below,
    // both positions are missing, so the two entries fall on the same cell and the constructor
    // throws.
    EXPECT_EQ(ReevaluationSpinData(JSON::parse(R"({"new_stickies": [{"reel": 2}, {"reel": 2, "position": 3}]})"))
                  .stickySymbols.at(2)
                  .count(),
        2);
    EXPECT_THROW(ReevaluationSpinData(JSON::parse(R"({"new_stickies": [{"reel": 2}, {"reel": 2}]})")), Fault);
}

TEST_F(SlotDataTest, WildsStandInForPayingSymbolsOnly)
{
    // The asterisk lets WD match symbols that it does not name.
    SlotSymbolData::populateAll(itemsOf(R"([{"key_name": "WD", "wild_matches": ["*"]}])"));
    // The part after the dash is ignored, so "WD-3B" counts as WD and "M1-2A:SC" as M1.
    EXPECT_TRUE(SlotSymbolData::isAMatch("M1", "WD-3B", 0, 0));
    EXPECT_TRUE(SlotSymbolData::isAMatch("M1", "M1-2A:SC", 0, 0));
    // Even the asterisk does not reach BN, so a wild cannot complete a bonus.
    EXPECT_FALSE(SlotSymbolData::isAMatch("BN", "WD", 0, 0));
    EXPECT_FALSE(SlotSymbolData::isAMatch("M1", "M2", 0, 0));
}

TEST_F(SlotDataTest, WagersUnlockByLevel)
{
    // Just 1000 has a required level. 200 has no entry and is therefore open at level 4, where
    // 1000 is not.
    SlotsWagerSets::WagerValue::populateAllWagerValues(itemsOf(R"([{"wager": 1000, "required_level": 5}])"));
    SlotsWagerSets::populateAllWagerSets(
        itemsOf(R"([{"key_name": "low", "wagers": [{"wager": 1000}, {"wager": 200}]}])"));
    // A game knows its set by key alone, so the same set could serve several games.
    SlotsWagerSets::addGameWagerSetEntry("game", "low");

    EXPECT_EQ(SlotsWagerSets::getWagersUnlockedAtLevelFromGameWagerSet("game", 4), List<int64_t>{200});
    EXPECT_EQ(SlotsWagerSets::getMultiplierForGameWagerSetValue("game", 1000), 10);
    // Relative to the smallest wager of the set: 1000 / 200 = 5.
    EXPECT_EQ(SlotsWagerSets::getRelativeMultiplierForGame("game", 1000), 5);

    expectError("Unable to find wager set for game: other");
    EXPECT_TRUE(SlotsWagerSets::getWagerSetValuesForGame("other").empty());
}

TEST_F(SlotDataTest, WingPathsFollowTheirRules)
{
    // "group default" leads to the folder shared by the group, "default" to the game's own folder,
    // and any other value is used as the file name there. The path_override "ruby" replaces the
    // game key in folder and file names, and a key that is missing leaves its path empty.
    const SlotResourceData data(JSON::parse(R"({"game_key": "oz01", "group_key": "oz", "path_override": "ruby",
        "basegame_wings": "group default", "freespin_wings_2": "default", "portal_wings": "gate"})"));
    EXPECT_EQ(data.wingsPath, "Games/oz/oz_common/Images/oz_wings");
    EXPECT_EQ(data.freeSpinWingsPath2, "Games/oz/ruby/Images/ruby_wings_fs_2");
    EXPECT_EQ(data.portalWingsPath, "Games/oz/ruby/Images/gate");
    EXPECT_EQ(data.challengeWingsPath, "");
}

TEST_F(SlotDataTest, AForcedGiftChangesOneSpinOnly)
{
    // The forced gift is a static value that the next spin uses up. Two equal spins follow, so a
    // value left behind would show in the second.
    SlotAction::forceMysteryGiftWin = 4;
    SlotAction::spin("game", 2, 200, 200, false, [](Shared<JSON>) {});
    SlotAction::spin("game", 2, 200, 200, false, [](Shared<JSON>) {});

    // Neither spin has been sent yet, so the batch holds both in the order they were made.
    const auto actions = JSON::parse(ServerAction::getBatchString())->getJsonArray("actions");
    EXPECT_EQ(actions[0]->getString("type"), "slots_spin_dev");
    EXPECT_EQ(actions[0]->getInt("force_mystery_gift"), 4);
    EXPECT_EQ(actions[1]->getString("type"), "slots_spin15");
    EXPECT_EQ(actions[1]->getInt("flat_wager_amount"), 200);
}

} // namespace
} // namespace casino
