// What an outcome says of the reels: stops, strips, stickies and anticipation.

#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

namespace {

// Groups the cells by reel and then by position. A cell that lacks either number is read as 0.
StickySymbolMap readStickies(const List<Shared<JSON>>& cells)
{
    StickySymbolMap stickies;
    for (const auto& cell : cells)
        stickies[cell->getInt("reel", 0)].set(cell->getInt("position", 0), cell->getString("to_symbol", ""));
    return stickies;
}

// No table gives nullopt, while a table without usable keys gives an empty result, so callers can
// tell the two apart. Keys are the stopped reels written as text; one that is no number is logged
// and skipped, and the rest are still read.
std::optional<AnticipationTriggers> readTriggers(const Shared<JSON>& outcome)
{
    const Shared<JSON> table = outcome->getJSON("anticipation_info.triggers");
    if (!table)
        return std::nullopt;

    AnticipationTriggers triggers;
    for (const std::string& key : table->getKeyList()) {
        if (const std::optional<int> stoppedReel = tryParseInt(key))
            triggers.set(*stoppedReel, table->getStringIntDict(key));
        else
            logError("SlotOutcome.getAnticipationTriggers(): key is not an int as expected.");
    }
    return triggers;
}

} // namespace

// A checkpoint's reel set takes precedence, but only if the active game's data knows it. Without
// an active game, or with an unknown name, the ordinary reel set is used.
std::string SlotOutcome::getReelSet() const
{
    const std::string checkpoint = inherited("checkpoint_reel_set").getString("checkpoint_reel_set", "");
    if (!checkpoint.empty()) {
        const auto game = ReelGame::activeGame();
        if (game && game->slotGameData && game->slotGameData->findReelSet(checkpoint))
            return checkpoint;
    }
    return inherited("reel_set").getString("reel_set", "");
}

// The stops of a respin come before those of the spin. With neither, the question goes up from
// parent to parent, and the list is empty only if no outcome on the way has stops.
List<int> SlotOutcome::getReelStops() const
{
    List<int> stops = json->getIntArray("reevaluated_stops");
    if (stops.empty())
        stops = json->getIntArray("reel_stops");
    return stops.empty() && parent ? parent->getReelStops() : stops;
}

// Read from this outcome alone, without asking the parent as the strips do.
List<int> SlotOutcome::getStaticReels() const
{
    return json->getIntArray("static_reels");
}

// The strips come from one outcome as a whole; those of a step and its parent are not merged.
OrderedMap<int, std::string> SlotOutcome::getReelStrips() const
{
    return inherited("reel_strips").getIntStringDict("reel_strips");
}

// Sorting the pairs orders them by reel number first and by strip key within the same reel.
List<std::pair<int, std::string>> SlotOutcome::getForegroundReelStrips() const
{
    List<std::pair<int, std::string>> strips;
    for (const auto& [reelID, key] : inherited("foreground_reel_strips").getIntStringDict("foreground_reel_strips"))
        strips.emplace_back(reelID, key);
    std::ranges::sort(strips);
    return strips;
}

// Reads the array form only. getLinkedReelsAsArray() also copes with reels sent as the keys of an
// object.
List<int> SlotOutcome::getLinkedReelsIntArray() const
{
    return inherited("linked_reels").getIntArray("linked_reels");
}

// In the object form the keys are the reels and the values are ignored.
List<int> SlotOutcome::getLinkedReelsAsArray() const
{
    const JSON& holder = inherited("linked_reels");
    const Shared<JSON> asObject = holder.getJSON("linked_reels");
    if (!asObject)
        return holder.getIntArray("linked_reels");

    List<int> reels;
    for (const std::string& key : asObject->getKeyList()) {
        const std::optional<int> reel = tryParseInt(key);
        if (!reel)
            logError("SlotOutCome.getLinkedReels(): key is not an int as expected.");
        // A key that is no number still takes its place in the list, as 0: "1", "x" and "3" become
        // 1, 0 and 3.
        reels.push_back(reel.value_or(0));
    }
    return reels;
}

List<Shared<JSON>> SlotOutcome::getMegaReels() const
{
    return inherited("mega_reels").getJsonArray("mega_reels");
}

// The holder is chosen by the whole replace_symbols object, so normal and mega replacements come
// from the same outcome.
ReplacementMap SlotOutcome::getNormalReplacementSymbols() const
{
    return inherited("replace_symbols").getStringStringDict("replace_symbols.normal_symbols");
}

ReplacementMap SlotOutcome::getMegaReplacementSymbols() const
{
    return inherited("replace_symbols").getStringStringDict("replace_symbols.mega_symbols");
}

List<Shared<JSON>> SlotOutcome::getMutations() const
{
    return json->getJsonArray("mutations");
}

// Scatter stickies do not count here; getStickySCSymbols() reads them from a key of their own.
bool SlotOutcome::hasStickySymbols() const
{
    return !json->getJsonArray("new_stickies").empty();
}

StickySymbolMap SlotOutcome::getStickySymbols() const
{
    return readStickies(json->getJsonArray("new_stickies"));
}

StickySymbolMap SlotOutcome::getStickySCSymbols() const
{
    return readStickies(json->getJsonArray("scatter_stickies"));
}

// The list has at most one matrix. It is empty when an active game is not validating, but with no
// active game at all the symbols are still returned.
List<SymbolMatrix> SlotOutcome::getDebugServerSymbols() const
{
    const auto game = ReelGame::activeGame();
    if (!json->hasKey("debug_symbols") || (game && !game->isValidatingWithServerDebugSymbols))
        return {};
    return {json->getStringListList("debug_symbols")};
}

// The caller can see from nullopt that the server sent no triggers, which an empty map would hide.
std::optional<AnticipationTriggers> SlotOutcome::getAnticipationTriggers() const
{
    return readTriggers(json);
}

List<int> SlotOutcome::getAnticipationSounds() const
{
    return json->getIntArray("anticipation_info.reels_landed");
}

AnticipationSymbols SlotOutcome::getAnticipationSymbols() const
{
    return json->getIntStringDict("anticipation_info.symbols");
}

// Layers without a trigger table get no entry. getReelTiming() relies on this: an entirely empty
// result makes it use the triggers of the outcome itself.
LayeredAnticipationTriggers SlotOutcome::getReevaluationAnticipationTriggers() const
{
    LayeredAnticipationTriggers layers;
    for (const auto& [gameLayer, game] : layeredGames()) {
        if (const auto triggers = readTriggers(game))
            layers.set(gameLayer, *triggers);
    }
    return layers;
}

// A layer on which no reel is listed is left out instead of being given an empty list.
OrderedMap<int, List<int>> SlotOutcome::getReevaluationAnticipationSounds() const
{
    OrderedMap<int, List<int>> layers;
    for (const auto& [gameLayer, game] : layeredGames()) {
        const List<int> reels = game->getIntArray("anticipation_info.reels_landed");
        if (!reels.empty())
            layers.set(gameLayer, reels);
    }
    return layers;
}

} // namespace casino
