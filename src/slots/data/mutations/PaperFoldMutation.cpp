/*
 * Reads the folds and the large symbols of a paper fold mutation into plain records. Numbers are
 * kept as the server sends them, and whatever is absent becomes -1 or an empty name.
 */
#include "slots/data/mutations/PaperFoldMutation.h"

#include "core/json/JSON.h"

namespace casino {

namespace {

// Positions are lists of reel, then row: from [2, 1], index 0 gives reel 2 and index 1 gives row
// 1. A list that is too short gives -1.
int elementOf(const Shared<JSON>& entry, const std::string& key, int index)
{
    const List<int> values = entry->getIntArray(key);
    return values.hasIndex(index) ? values[index] : -1;
}

} // namespace

PaperFoldMutation::PaperFoldMutation(const Shared<JSON>& mutation)
    : MutationBase(mutation)
{
    for (const auto& fold : mutation->getJsonArray("paperfolds")) {
        paperFolds.push_back({
            .fromGame = fold->getInt("from_layer", -1),
            .toGame = fold->getInt("to_layer", -1),
            .fromReelID = elementOf(fold, "from_position", 0),
            .toReelID = elementOf(fold, "to_position", 0),
            .rowID = elementOf(fold, "from_position", 1),
        });
    }
    for (const auto& symbol : mutation->getJsonArray("pop_in_place_symbols")) {
        bigSymbols.push_back({
            .gameLayer = symbol->getInt("matrix_id", -1),
            .symbolName = symbol->getString("symbol", ""),
            .reelID = elementOf(symbol, "position", 0),
            .rowID = elementOf(symbol, "position", 1),
            .size = symbol->getInt("size", -1),
        });
    }
}

} // namespace casino
