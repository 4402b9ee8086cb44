// The outcomes inside an outcome: wins, cascade steps and reevaluations.

#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/BonusRule.h"
#include "slots/data/SlotOutcome.h"

#include <algorithm>

namespace casino {

namespace {

// Stops of its own are what make a reevaluation a respin, whatever its type says.
bool isRespin(const Shared<JSON>& reevaluation)
{
    return !reevaluation->getIntArray("reevaluated_stops").empty();
}

// Null entries are dropped here, so callers can use each item without a check.
List<Shared<JSON>> objectsOf(const Shared<JSON>& holder, const std::string& key)
{
    List<Shared<JSON>> items = holder->getJsonArray(key);
    std::erase_if(items, [](const Shared<JSON>& item) { return !item; });
    return items;
}

} // namespace

// Wraps each item in a new outcome with this one as its parent. The link matters to
// getReelStops(), which asks the parent when a child has no stops.
List<Shared<SlotOutcome>> SlotOutcome::asChildren(const List<Shared<JSON>>& items, int childLayer)
{
    List<Shared<SlotOutcome>> children;
    for (const auto& item : items) {
        children.push_back(makeShared<SlotOutcome>(item, childLayer));
        children.back()->setParentOutcome(this);
    }
    return children;
}

// Direct wins come first, followed by those inside the bonus games of symbol accumulations. Two
// direct wins and one such bonus game with three wins give a list of five.
List<Shared<JSON>> SlotOutcome::getJsonSubOutcomes() const
{
    List<Shared<JSON>> wins = objectsOf(json, "outcomes");
    for (const auto& reevaluation : getArrayReevaluations()) {
        if (reevaluation->getString("type", "") != "bonus_symbol_accumulation")
            continue;
        for (const auto& bonusGame : objectsOf(reevaluation, "bonus_games"))
            wins.append(objectsOf(bonusGame, "outcomes"));
    }
    return wins;
}

// Respins are left out because they are spins in their own right, handed out by
// getReevaluationSpins().
List<Shared<JSON>> SlotOutcome::jsonReevaluationSubOutcomes() const
{
    List<Shared<JSON>> wins;
    for (const auto& reevaluation : getArrayReevaluations()) {
        // A tug-of-war jackpot carries its bonus for the bar to play in place, not as a win of the spin.
        const std::string type = reevaluation->getString("type", "");
        if (!isRespin(reevaluation) && type != "symbol_shuffle" && type != "tug_of_war")
            wins.append(objectsOf(reevaluation, "outcomes"));
    }
    return wins;
}

// Reevaluation wins stand in only when there are no others; the two sorts are not mixed in one
// list.
List<Shared<JSON>> SlotOutcome::jsonWins() const
{
    const List<Shared<JSON>> wins = getJsonSubOutcomes();
    return wins.empty() ? jsonReevaluationSubOutcomes() : wins;
}

// Pairs each game with its layer. In a list the position is the layer, and the count begins at 0
// again for each reevaluation, so the same layer can occur more than once.
List<std::pair<int, Shared<JSON>>> SlotOutcome::layeredGames() const
{
    List<std::pair<int, Shared<JSON>>> games;
    for (const auto& reevaluation : getArrayReevaluations()) {
        int gameLayer = 0;
        for (const auto& game : objectsOf(reevaluation, "games"))
            games.emplace_back(gameLayer++, game);

        // The older multi-games key their games by layer instead of listing them.
        for (const auto& [key, game] : reevaluation->getStringJSONDict("games")) {
            // The key "2" puts a game on layer 2. A key that is no number is passed over.
            if (const std::optional<int> keyedLayer = tryParseInt(key); keyedLayer && game)
                games.emplace_back(*keyedLayer, game);
        }
    }
    return games;
}

// Wins inside layered games count too, although jsonWins() does not return them.
bool SlotOutcome::hasSubOutcomes() const
{
    const auto hasWins = [](const auto& game) { return !objectsOf(game.second, "outcomes").empty(); };
    return !jsonWins().empty() || std::ranges::any_of(layeredGames(), hasWins);
}

// Checks only the list from getJsonSubOutcomes(): neither bonuses nested deeper nor wins that come
// solely from other reevaluations are seen.
bool SlotOutcome::hasBonusGame() const
{
    return std::ranges::any_of(getJsonSubOutcomes(),
        [](const Shared<JSON>& win) { return win->getString("outcome_type", "") == OUTCOME_TYPE_BONUS_GAME; });
}

// Each call builds new objects, so flags set on a child from one call do not show on the children
// from the next.
List<Shared<SlotOutcome>> SlotOutcome::getSubOutcomes()
{
    return asChildren(jsonWins());
}

List<Shared<JSON>> SlotOutcome::getTumbleOutcomes() const
{
    return objectsOf(json, "tumble_outcomes");
}

List<Shared<SlotOutcome>> SlotOutcome::getTumbleOutcomesAsSlotOutcomes()
{
    return asChildren(getTumbleOutcomes());
}

// Reads the key as a single object, where getArrayReevaluations() reads the same key as a list.
Shared<JSON> SlotOutcome::getReevaluations() const
{
    return json->getJSON("reevaluations");
}

List<Shared<JSON>> SlotOutcome::getArrayReevaluations() const
{
    return objectsOf(json, "reevaluations");
}

List<Shared<SlotOutcome>> SlotOutcome::getReevaluationsAsSlotOutcomes()
{
    return asChildren(getArrayReevaluations());
}

// Keeps the order of the reevaluations and drops those without stops. The children have this
// outcome as parent, so they can inherit from it.
List<Shared<SlotOutcome>> SlotOutcome::getReevaluationSpins()
{
    List<Shared<JSON>> respins = getArrayReevaluations();
    std::erase_if(respins, [](const Shared<JSON>& reevaluation) { return !isRespin(reevaluation); });
    return asChildren(respins);
}

// Each win carries the layer of its game, and its bonus flags are set before it is returned, so
// callers need not classify it again.
List<Shared<SlotOutcome>> SlotOutcome::getReevaluationSubOutcomesByLayer()
{
    List<Shared<SlotOutcome>> wins;
    for (const auto& [gameLayer, game] : layeredGames())
        wins.append(asChildren(objectsOf(game, "outcomes"), gameLayer));

    // The bonus manager is left alone: it holds one bonus at a time, and gets each when its turn comes.
    for (const auto& win : wins)
        win->classifyBonus();
    return wins;
}

// Symbols stay in the order of the reevaluations, and repeats are kept.
List<std::string> SlotOutcome::getReevaluationFeatureSymbols() const
{
    List<std::string> symbols;
    for (const auto& reevaluation : getArrayReevaluations()) {
        const std::string symbol = reevaluation->getString("feature_symbol", "");
        if (!symbol.empty())
            symbols.push_back(symbol);
    }
    return symbols;
}

// A matrix on the outcome itself is returned alone.
List<SymbolMatrix> SlotOutcome::getReevaluatedSymbolMatrix() const
{
    if (json->hasKey("reevaluated_matrix"))
        return {json->getStringListList("reevaluated_matrix")};

    List<SymbolMatrix> matrices;
    // A game without a matrix still adds an entry, which keeps the list in step with
    // layeredGames().
    for (const auto& [gameLayer, game] : layeredGames())
        matrices.push_back(game->getStringListList("reevaluated_matrix"));
    return matrices;
}

// The first reevaluation that has the key decides, and 1 is the answer when none has it.
int SlotOutcome::getSpotlightReelStartIndex() const
{
    for (const auto& reevaluation : getArrayReevaluations()) {
        if (reevaluation->hasKey("active_reel_start_idx"))
            return reevaluation->getInt("active_reel_start_idx", 1);
    }
    return 1;
}

} // namespace casino
