/*
 * Turns the JSON of one mutation into the few fields that its type uses. The constructor reads the
 * common fields, then looks the type up in a table and runs the one reader listed there; a type
 * that isn't listed keeps just the common fields. The readers share helpers that turn JSON entries
 * into cells, picks, reveals and the grid of trigger symbols. The reader for wild picks also
 * writes to the reels of the active game, so constructing such a record has an effect outside it.
 */
#include "slots/data/mutations/StandardMutation.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

namespace {

using Cells = List<StandardMutation::ReplacementCell>;

// Indexes are taken over unchanged, so the entries must already count from 0. A missing reel or
// row becomes 0 and then looks like a real cell. The key of the row is a parameter because some
// mutation types name it differently.
Cells readCells(const List<Shared<JSON>>& entries, const char* symbolKey, const char* rowKey = "position")
{
    Cells cells;
    for (const auto& entry : entries)
        cells.push_back({entry->getInt("reel", 0), entry->getInt(rowKey, 0), entry->getString(symbolKey, "")});
    return cells;
}

// A missing entry gives a pick of zeros instead of null, so callers get an object either way.
Shared<StandardMutation::Pick> readPick(const Shared<JSON>& entry)
{
    auto pick = makeShared<StandardMutation::Pick>();
    if (entry)
        *pick = {entry->getLong("credits", 0), entry->getInt("multiply_rest", 0), entry->getInt("free_spins_count", 0)};
    return pick;
}

} // namespace

// The trigger grid gets its full size here, 10 reels of 10 empty names, because setTriggerSymbols
// writes by index and never grows it.
StandardMutation::StandardMutation(const Shared<JSON>& mutation)
    : MutationBase(mutation)
    , reels(mutation->getIntArray("reels"))
    , symbol(mutation->getString("symbol", ""))
    , replaceSymbol(mutation->getString("replace_symbol", ""))
    , triggerSymbolNames(GRID_SIZE, List<std::string>(GRID_SIZE))
{
    // Types whose data has the same layout share a reader. To support a new type, add it here;
    // without an entry its special data is ignored silently.
    static const OrderedMap<std::string, void (StandardMutation::*)(const JSON&)> readers = {
        {"spotlight_reel_effect", &StandardMutation::readSpotlight},
        {"multi_reel_advanced_replacement", &StandardMutation::readAdvancedReplacement},
        {"replacement_cell_wild", &StandardMutation::readCellReplacement},
        {"matrix_cell_replacement", &StandardMutation::readMatrixReplacement},
        {"matrix_block_replacement", &StandardMutation::readMatrixReplacement},
        {"progressive_vertical_wilds", &StandardMutation::readVerticalWilds},
        {"trigger_replace_multi", &StandardMutation::readTriggerReplacement},
        {"trigger_replace_multi_prob", &StandardMutation::readTriggerReplacement},
        {"symbol_rise_and_fall", &StandardMutation::readTriggerReplacement},
        {"left_right_trigger_replace", &StandardMutation::readTriggerReplacement},
        {"linking_wilds", &StandardMutation::readLinkingWilds},
        {"symbol_replace_multi", &StandardMutation::readSymbolReplacement},
        {"symbol_random_reel_expander", &StandardMutation::readReelExpansion},
        {"contract_on_checkpoint", &StandardMutation::readReelExpansion},
        {"free_spin_trigger_wild_locking", &StandardMutation::readLocking},
        {"symbol_locking_with_freespins", &StandardMutation::readLocking},
        {"symbol_locking_with_scatter_wins", &StandardMutation::readLocking},
        {"symbol_locking_with_mutating_symbols", &StandardMutation::readLocking},
        {"sliding_sticky_symbols", &StandardMutation::readSlidingStickies},
        {"expanding_sticky", &StandardMutation::readExpandingSticky},
        {"free_spin_wild_picks", &StandardMutation::readWildPicks},
        {"free_spins_award_mutator", &StandardMutation::readAwardPicks},
        {"multi_reel_expanding_wild_transfer", &StandardMutation::readWildTransfer},
        {"reel_to_reel_transfer", &StandardMutation::readReelToReelTransfer},
        {"jackpot_multiplier", &StandardMutation::readJackpotMultiplier},
        {"free_spin_battle_multiplier", &StandardMutation::readBattleMultiplier},
        {"free_spin_battle_mode", &StandardMutation::readBattleMode},
    };
    // The lookup gives a pointer to the table's entry, which is itself a member pointer, hence the
    // two stars in the call.
    if (const auto* reader = readers.find(type))
        (this->**reader)(*mutation);
}

void StandardMutation::readSpotlight(const JSON& mutation)
{
    const List<int> wildReels = mutation.getIntArray("vertical_wild.reels");
    // Without vertical wilds the reels and the symbol that the constructor read stay in place.
    if (!wildReels.empty()) {
        reels = wildReels;
        symbol = mutation.getString("vertical_wild.symbol", "");
    }
    // In this type "col" holds the index within the reel, not the reel.
    replacementCells = readCells(mutation.getJsonArray("new_stickies"), "symbol", "col");
}

void StandardMutation::readAdvancedReplacement(const JSON& mutation)
{
    // The two lists run in parallel: the symbol at an index belongs to the group of reels at the
    // same index.
    for (const auto& entry : mutation.getJsonArray("mutated_reels")) {
        mutatedReels.push_back(entry->getIntArray("reels"));
        mutatedSymbols.push_back(entry->getString("symbol", ""));
    }
    if (mutatedReels.empty())
        logWarning("multi_reel_advanced_replacement data is not setup correctly.");
}

// Positions arrive as reel and row counted from 1 and are stored from 0: [3, 2] becomes reel 2,
// row 1.
void StandardMutation::readCellReplacement(const JSON& mutation)
{
    const List<List<int>> positions = mutation.getIntListList("cell_positions");
    const List<std::string> symbols = mutation.getStringArray("replace_symbols");
    for (int i = 0; i < positions.count(); ++i) {
        if (positions[i].count() < 2) {
            logError("replacement_cell_wild: a cell position needs a reel and a row.");
            continue;
        }
        // The common replacement symbol wins over the list. Symbols are matched by the position's
        // index in the JSON, so a skipped position doesn't shift the later ones.
        const bool hasOwnSymbol = replaceSymbol.empty() && symbols.hasIndex(i);
        replacementCells.push_back(
            {positions[i][0] - 1, positions[i][1] - 1, hasOwnSymbol ? symbols[i] : replaceSymbol});
    }
}

// Keys are reels and values are their rows, both left counting from 1. The corner is the lowest
// reel with the highest row, since rows count from the bottom: reels 2 and 3 with rows 1 and 2
// each give column 2, row 2 and a total of 4. Without cells the corner keeps its starting values,
// 9999 and -1.
void StandardMutation::readMatrixReplacement(const JSON& mutation)
{
    const Shared<JSON> positions = mutation.getJSON("cell_positions");
    if (!positions)
        return;

    for (const std::string& key : positions->getKeyList()) {
        const std::optional<int> reel = tryParseInt(key);
        if (!reel) {
            logError("Mutation key is not an int as expected: " + key);
            continue;
        }
        const List<int>& rows = singleSymbolLocations.set(*reel, positions->getIntArray(key));
        topLeftColumnIndex = std::min(topLeftColumnIndex, *reel);
        for (const int row : rows)
            topLeftRowIndex = std::max(topLeftRowIndex, row);
        totalNumberOfMutations += rows.count();
    }
}

void StandardMutation::readVerticalWilds(const JSON& mutation)
{
    mutateToSymbol = mutation.getString("to_symbol", "");
    reelsToMutate = mutation.getIntArray("vertical_replacements");
    for (const auto& trigger : mutation.getJsonArray("triggers_found")) {
        // A trigger that names no reel counts as reel 1. Its symbol goes to the same index of
        // mutatedSymbols.
        featureReels.push_back(trigger->getInt("reel", 1));
        mutatedSymbols.push_back(trigger->getString("symbol", ""));
    }
}

void StandardMutation::readTriggerReplacement(const JSON& mutation)
{
    isTWmutation = true;

    // A cell's key reads "reel_2_position_0".
    Cells cells;
    // The cells are spread over the top level of the mutation, next to keys such as "type", so
    // keys that don't look like a cell are passed over without an error.
    for (const std::string& key : mutation.getKeyList()) {
        const List<std::string> words = split(key, '_');
        if (!containsText(key, "reel") || words.count() < 4)
            continue;
        // Split at the underscores, "reel_2_position_0" gives "reel", "2", "position", "0": the
        // reel is word 1 and the row is word 3.
        const std::optional<int> reel = tryParseInt(words[1]);
        const std::optional<int> row = tryParseInt(words[3]);
        if (reel && row)
            cells.push_back({*reel, *row, mutation.getString(key, "")});
    }
    setTriggerSymbols(cells);
}

void StandardMutation::readLinkingWilds(const JSON& mutation)
{
    isTWmutation = true;
    // These cells stay in lists of their own and don't go into triggerSymbolNames, although
    // isTWmutation is set here too.
    twTriggeredSymbolList = readCells(mutation.getJsonArray("trigger_symbol"), "symbol_name");
    twMutatedSymbolList = readCells(mutation.getJsonArray("mutated_symbol"), "to_symbol");
}

void StandardMutation::readSymbolReplacement(const JSON& mutation)
{
    // MutationManager checks this flag right after construction to set isPreSpinReady, so it must
    // be set while reading.
    isPreEndMutation = true;
    normalReplacementSymbolMap = mutation.getStringStringDict("replace_symbols.normal_symbols");
    megaReplacementSymbolMap = mutation.getStringStringDict("replace_symbols.mega_symbols");
}

void StandardMutation::readReelExpansion(const JSON& mutation)
{
    isPreEndMutation = true;
    // The number of reels isn't sent, so the first missing key ends the loop: reel_0 = 3 and
    // reel_1 = 4 without a reel_2 give two records. The keys must start at 0 and have no gaps.
    for (int reel = 0;; ++reel) {
        const int height = mutation.getInt("reel_" + toText(reel), -1);
        if (height == -1)
            return;
        symbolRandomReelExpanderData.push_back({reel, height});
    }
}

// Four locking types share this reader, so a field that one of them doesn't send stays 0 or empty.
void StandardMutation::readLocking(const JSON& mutation)
{
    numberOfFreeSpinsAwarded = mutation.getInt("free_spins_count", 0);
    creditsAwarded = mutation.getLong("credits_awarded", 0);
    creditsMultiplier = mutation.getInt("multiply_all", 0);
    numberOfSymbolsCollected = mutation.getInt("sc_collected", 0);

    replacementCells = readCells(mutation.getJsonArray("new_stickies"), "to_symbol");
    mutatedReplacementCells = readCells(mutation.getJsonArray("mutated_stickies"), "to_symbol");
    removedReplacementCells = readCells(mutation.getJsonArray("removed_stickies"), "from_symbol");
    // New stickies and trigger wilds go into the same grid, stickies first, so a trigger wild
    // replaces the name of a sticky in the same cell. The sticky still stands in replacementCells.
    setTriggerSymbols(replacementCells);
    setTriggerSymbols(readCells(mutation.getJsonArray("trigger_wilds"), "to_symbol"));
    readReveals(mutation.getJsonArray("wheel"));
}

void StandardMutation::readSlidingStickies(const JSON& mutation)
{
    numberOfFreeSpinsAwarded = mutation.getInt("free_spins_count", 0);
    setTriggerSymbols(readCells(mutation.getJsonArray("new_sliding_wilds"), "symbol"));
    // The row kept for an old wild is the one it slides to; only the new wilds go into the grid.
    movingStickySymbolList = readCells(mutation.getJsonArray("old_sliding_wilds"), "symbol", "to_position");
}

void StandardMutation::readExpandingSticky(const JSON& mutation)
{
    setTriggerSymbols(readCells(mutation.getJsonArray("new_stickies"), "to_symbol"));
}

void StandardMutation::readWildPicks(const JSON& mutation)
{
    // Set before the check for a game, so the mutation counts as a pre-end one even when no reels
    // can be changed.
    isPreEndMutation = true;
    const auto game = ReelGame::activeGame();
    if (!game || !game->engine)
        return;

    // The wilds go onto the strips at once, so that they are there when the reels stop.
    const List<List<int>> positions = mutation.getIntListList("picks.pick.wild_positions");
    const List<Shared<SlotReel>> gameReels = game->engine->getReelArray();
    // List i of the positions belongs to reel i of the engine. Reels without a list and lists
    // without a reel are left out.
    for (int i = 0; i < gameReels.count() && i < positions.count(); ++i)
        gameReels[i]->setWildMutations(mutation.getString("picks.to_symbol", ""), positions[i]);
}

void StandardMutation::readAwardPicks(const JSON& mutation)
{
    pickSelected = readPick(mutation.getJSON("picks.pick"));
    // An empty entry still adds a pick of zeros, so the list keeps the length and order of the
    // reveals.
    for (const auto& entry : mutation.getJsonArray("picks.reveals"))
        picksUnselected.push_back(readPick(entry));
}

// A trail adds one "from" and one "to" for each target game, on the same reel: reel 2 from game 0
// to games 1 and 3 gives one "from" and two "to" records. The two lists therefore can't be paired
// by index, as they can for reel_to_reel_transfer.
void StandardMutation::readWildTransfer(const JSON& mutation)
{
    for (const auto& trail : mutation.getJsonArray("sparkle_trails")) {
        ReelToReelMutation end;
        end.reel = trail->getInt("reel", 0);
        end.layer = trail->getInt("from_game", 0);
        fromMutations.push_back(end);
        for (const int game : trail->getIntArray("to_games")) {
            // The reel carries over from the "from" record; only the layer changes between
            // targets.
            end.layer = game;
            toMutations.push_back(end);
        }
    }
}

/// Symbols that fly from cells of one layer's reels to reels of another: each "from" cell goes to the "to" reel of the
/// same place in the list.
void StandardMutation::readReelToReelTransfer(const JSON& mutation)
{
    const List<Shared<JSON>> sources = mutation.getJsonArray("from");
    const List<Shared<JSON>> targets = mutation.getJsonArray("to");
    // Pairs are found by index, so lists of different length are refused as a whole and both
    // result lists stay empty.
    if (sources.count() != targets.count()) {
        logError("reel_to_reel_transfer: every cell that a symbol leaves needs a reel that it goes to.");
        return;
    }
    for (int i = 0; i < sources.count(); ++i) {
        // Half a pair drops both halves, which keeps the two result lists aligned.
        if (!sources[i] || !targets[i])
            continue;
        fromMutations.push_back({.reel = sources[i]->getInt("reel", 0),
            .position = sources[i]->getInt("position", 0),
            .symbolName = sources[i]->getString("symbol", ""),
            .layer = sources[i]->getInt("layer", 0)});
        toMutations.push_back({.reel = targets[i]->getInt("reel", 0),
            .position = targets[i]->getInt("position", 0),
            .symbolName = targets[i]->getString("symbol", ""),
            .layer = targets[i]->getInt("layer", 0)});
    }
}

void StandardMutation::readJackpotMultiplier(const JSON& mutation)
{
    // Here the field holds the multiplier of the jackpot; the locking types fill it from
    // "multiply_all". Check the type before using it.
    creditsMultiplier = mutation.getInt("jackpot_multiplier", 0);
    creditsAwarded = mutation.getLong("credits_awarded", 0);
    initialJackpotValue = mutation.getLong("jackpot_initialized", 0);
    currentJackpotValue = mutation.getLong("jackpot_value", 0);
    reinitializedJackpotValue = mutation.getLong("jackpot_reinitialized", 0);
}

void StandardMutation::readBattleMultiplier(const JSON& mutation)
{
    // No other reader fills this optional, so having a value shows that the mutation is of this
    // type.
    freeSpinBattleMutliplierData = FreeSpinBattleMultiplier{
        .hit = mutation.getString("hit", "neutral"),
        .numberOfStrikes = mutation.getInt("num_strikes", 0),
        .currentJackpot = mutation.getLong("curr_jackpot", 0),
        .battleResult = mutation.getString("battle_result", ""),
    };
}

void StandardMutation::readBattleMode(const JSON& mutation)
{
    // Anything but "bad" is a win, even a missing "hit". After a loss the loot isn't read and
    // reveals stays empty.
    didWin = mutation.getString("hit", "") != "bad";
    if (didWin)
        readReveals(mutation.getJsonArray("loot"));
}

void StandardMutation::readReveals(const List<Shared<JSON>>& entries)
{
    for (const auto& entry : entries)
        reveals.push_back(makeShared<Reveal>(entry->getBool("selected", false), entry->getInt("value", 0)));
}

// Both indexes must lie within 0 to 9. A cell outside, such as reel 10, is logged and skipped
// while the others are still set. Of two entries for one cell the later wins.
void StandardMutation::setTriggerSymbols(const Cells& cells)
{
    for (const auto& [reel, row, name] : cells) {
        if (triggerSymbolNames.hasIndex(reel) && triggerSymbolNames[reel].hasIndex(row))
            triggerSymbolNames[reel][row] = name;
        else
            logError(formatText("The mutation {0} names a cell outside the reels: {1}, {2}", type, reel, row));
    }
}

} // namespace casino
