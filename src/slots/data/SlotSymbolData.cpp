/*
 * Decides whether the symbol in a reel cell counts as a given paying symbol. Rules are read from
 * global data into one registry; isAMatch looks them up by base name and asks standsInFor, then
 * falls back to the wild overlay of the active game.
 */
#include "slots/data/SlotSymbolData.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/KeyedRegistry.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

constexpr const char* EVERY_PAYING_SYMBOL = "*";

KeyedRegistry<SlotSymbolData> all("SlotSymbolData");

// Bonus, scatter, jackpot and blank symbols do not pay on lines, which keeps the "*" wild and a
// wild overlay from standing in for them.
bool paysOnLines(const std::string& name)
{
    return !SlotSymbol::isBonusSymbolFromName(name) && !SlotSymbol::isScatterSymbolFromName(name)
        && !SlotSymbol::isJackpotSymbolFromName(name) && !SlotSymbol::isBlankSymbolFromName(name);
}

// False when no game is active, so a match then rests on names and rules alone.
bool isUnderWildOverlay(int column, int row)
{
    const auto game = ReelGame::activeGame();
    return game && game->engine && game->engine->isCellUnderWildOverlay(column, row);
}

} // namespace

REGISTER_RESET(SlotSymbolData);

SlotSymbolData::SlotSymbolData(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , wildMatches(data->getStringArray("wild_matches"))
    , multiplier(data->getInt("multiplier", 1))
{
}

void SlotSymbolData::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<SlotSymbolData> SlotSymbolData::find(const std::string& key)
{
    return all.find(key);
}

void SlotSymbolData::resetStaticClassData()
{
    all.clear();
}

bool SlotSymbolData::isAMatch(const std::string& symbolName, const std::string& reelSymbolName, int column, int row)
{
    const std::string paying = SlotSymbol::getBaseNameFromName(symbolName);
    // A cell may name several symbols: for "A:B", first A and then B is tried, and one match is
    // enough. A symbol without rules matches only itself.
    for (const std::string& part : split(reelSymbolName, ':')) {
        const std::string shown = SlotSymbol::getBaseNameFromName(part);
        const Shared<SlotSymbolData> rules = find(shown);
        if (shown == paying || (rules && rules->standsInFor(paying)))
            return true;
    }
    return paysOnLines(paying) && isUnderWildOverlay(column, row);
}

// Naming a symbol outright in wildMatches also works for those that "*" leaves out, such as a
// scatter.
bool SlotSymbolData::standsInFor(const std::string& baseName) const
{
    return wildMatches.contains(baseName) || (wildMatches.contains(EVERY_PAYING_SYMBOL) && paysOnLines(baseName));
}

namespace {

void readSymbols(const Shared<JSON>& data)
{
    SlotSymbolData::populateAll(data->getJsonArray("slots_symbols"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotSymbolData", readSymbols, "PaylineSet");

} // namespace casino
