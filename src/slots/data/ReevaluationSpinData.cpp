/*
 * Unpacks the JSON of one reevaluation into reel stops, static reels, sticky symbols, a symbol
 * matrix and nested outcomes. All parsing happens in the constructor; printData then logs part of
 * the result.
 */
#include "slots/data/ReevaluationSpinData.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

namespace {

StickySymbolMap readStickies(const List<Shared<JSON>>& cells)
{
    StickySymbolMap stickies;
    for (const auto& cell : cells) {
        // A cell without a column or row counts as 0, and so joins the stickies of reel 0 or row
        // 0.
        const int reel = cell->getInt(ReevaluationSpinData::PROPERTY_STICKY_SYMBOLS_COLUMN, 0);
        const int row = cell->getInt(ReevaluationSpinData::PROPERTY_STICKY_SYMBOLS_ROW, 0);
        stickies[reel].add(row, cell->getString(ReevaluationSpinData::PROPERTY_STICK_SYMBOLS_NAME, ""));
    }
    return stickies;
}

// Each number brings its own leading space, so 1 and 2 give " 1 2" and an empty list gives
// nothing; printData adds the space before the closing brace.
std::string spaced(const List<int>& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += " " + toText(number);
    return text;
}

} // namespace

ReevaluationSpinData::ReevaluationSpinData(const Shared<JSON>& reevaluationJson)
    : reelStops(reevaluationJson->getIntArray(FIELD_REEL_STOPS))
    , stickySymbols(readStickies(reevaluationJson->getJsonArray(FIELD_STICKY_SYMBOLS)))
    , stickySCSymbols(readStickies(reevaluationJson->getJsonArray(FIELD_STICKY_SC_SYMBOLS)))
    , reevaluatedMatrix(reevaluationJson->getStringListList(FIELD_REEVALUATED_MATRIX))
{
    for (const int reel : reevaluationJson->getIntArray(FIELD_STATIC_REELS)) {
        // Repeats are dropped and first-seen order is kept: 3, 1, 3 becomes 3, 1.
        if (!staticReels.contains(reel))
            staticReels.push_back(reel);
    }
    // Each nested outcome becomes a SlotOutcome of its own, in data order.
    for (const auto& outcome : reevaluationJson->getJsonArray(FIELD_OUTCOMES))
        subOutcomes.push_back(makeShared<SlotOutcome>(outcome));
}

// Logs the static reels, the stops and stickySymbols only; stickySCSymbols, the matrix and the
// nested outcomes do not appear.
void ReevaluationSpinData::printData() const
{
    logInfo("static_reels = {" + spaced(staticReels) + " }");
    logInfo("reelStops = {" + spaced(reelStops) + " }");

    std::string stickies = "stickySymbols = \n{\n";
    for (const auto& [reel, rows] : stickySymbols) {
        for (const auto& [row, symbol] : rows)
            stickies += formatText(" [{0}][{1}] = {2}\n", reel, row, symbol);
    }
    logInfo(stickies + "}");
}

} // namespace casino
