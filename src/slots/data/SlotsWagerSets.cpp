/*
 * Answers which bets a game offers at a level and what a bet is worth in multiples. A game key
 * leads to a wager set key and that to a set, while a shared list of global wagers supplies the
 * unlock levels that a set leaves out. The global wagers must be read before the sets, since the
 * constructor copies those levels as it runs.
 */
#include "slots/data/SlotsWagerSets.h"

#include "app/Glb.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/KeyedRegistry.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <limits>

namespace casino {

namespace {

KeyedRegistry<SlotsWagerSets> all("SlotsWagerSets");
OrderedMap<std::string, std::string> wagerSetKeysByGame;
List<SlotsWagerSets::WagerValue> globalWagers;

// Goes from game to key and from key to set, so several games can share one set. Callers test the
// result for null.
Shared<SlotsWagerSets> wagerSetOf(const std::string& gameKey)
{
    return all.find(wagerSetKeysByGame.valueOr(gameKey));
}

// Kept at 1 or more because callers divide by it. The value follows the active game, or the global
// base wager when there is none.
int64_t currentBaseWager()
{
    const auto game = ReelGame::activeGame();
    const int64_t baseWager = game && game->slotGameData ? game->slotGameData->baseWager : Glb::GLOBAL_BASE_WAGER;
    return std::max<int64_t>(baseWager, 1);
}

} // namespace

REGISTER_RESET(SlotsWagerSets);

void SlotsWagerSets::WagerValue::populateAllWagerValues(const List<Shared<JSON>>& data)
{
    for (const auto& item : data)
        globalWagers.push_back({item->getLong("wager", 0), item->getInt("required_level", 0)});
    std::ranges::stable_sort(globalWagers, {}, &WagerValue::wager);
}

// Needs an exact match: with only 100 and 200 listed, 150 gives 0 and so is open from level 0 up.
int SlotsWagerSets::WagerValue::getUnlockLevelForWager(int64_t wager)
{
    const auto found = std::ranges::find(globalWagers, wager, &WagerValue::wager);
    return found == globalWagers.end() ? 0 : found->requiredLevel;
}

SlotsWagerSets::SlotsWagerSets(const Shared<JSON>& data)
    : progressiveJackpotMinBet(data->getLong("progressive_jackpot_min_bet", 0))
    , multiProgressiveMinBet(data->getLong("multi_progressive_min_bet", 0))
    , vipProgressiveMinBet(data->getLong("vip_progressive_min_bet", 0))
    , bigSliceMinBet(data->getLong("big_slice_min_bet", 0))
    , mysteryGiftMinBet(data->getLong("mystery_gift_min_bet", 0))
{
    for (const auto& item : data->getJsonArray("wagers")) {
        const int64_t wager = item->getLong("wager", 0);
        // The set's own level wins; the global one is only the default.
        wagers.push_back({wager, item->getInt("required_level", WagerValue::getUnlockLevelForWager(wager))});
    }
    // getMinGameWagerSetValue takes the first entry as the lowest, so this order must hold.
    std::ranges::stable_sort(wagers, {}, &WagerValue::wager);
}

void SlotsWagerSets::populateAllWagerSets(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

void SlotsWagerSets::resetStaticClassData()
{
    all.clear();
    wagerSetKeysByGame.clear();
    globalWagers.clear();
}

// An empty key is ignored and leaves any earlier entry for the game in place.
void SlotsWagerSets::addGameWagerSetEntry(const std::string& gameKey, const std::string& wagerSetKey)
{
    if (!wagerSetKey.empty())
        wagerSetKeysByGame.set(gameKey, wagerSetKey);
}

// Tells only that a key was recorded for the game, not that a set with that key was loaded.
bool SlotsWagerSets::doesGameHaveWagerSet(const std::string& gameKey)
{
    return wagerSetKeysByGame.contains(gameKey);
}

List<int64_t> SlotsWagerSets::getWagerSetValuesForGame(const std::string& gameKey)
{
    // No level is above the largest int, so nothing is filtered out.
    return getWagersUnlockedAtLevelFromGameWagerSet(gameKey, std::numeric_limits<int>::max());
}

List<int64_t> SlotsWagerSets::getWagersUnlockedAtLevelFromGameWagerSet(const std::string& gameKey, int level)
{
    const Shared<SlotsWagerSets> set = wagerSetOf(gameKey);
    if (!set) {
        logError("Unable to find wager set for game: " + gameKey + ", returning empty string!");
        return {};
    }

    List<int64_t> unlocked;
    for (const WagerValue& value : set->wagers) {
        // A wager opens on reaching its level: with levels 1, 5 and 10, level 5 gets the first
        // two.
        if (value.requiredLevel <= level)
            unlocked.push_back(value.wager);
    }
    return unlocked;
}

// Gives 0 for a game with no set or an empty one, which getRelativeMultiplierForGame checks before
// it divides.
int64_t SlotsWagerSets::getMinGameWagerSetValue(const std::string& gameKey)
{
    const List<int64_t> wagers = getWagerSetValuesForGame(gameKey);
    return wagers.empty() ? 0 : wagers.front();
}

int64_t SlotsWagerSets::getMultiplierForGameWagerSetValue(const std::string& gameKey, int64_t wagerAmount)
{
    if (!getWagerSetValuesForGame(gameKey).contains(wagerAmount)) {
        logError(formatText("The wager {0} is not in the wager set of game {1}", wagerAmount, gameKey));
        return currentBaseWager();
    }
    // Whole division: a wager of 500 at a base wager of 200 gives 2.
    return wagerAmount / currentBaseWager();
}

int64_t SlotsWagerSets::getMinMultiplierForGame(const std::string& gameKey)
{
    return getMultiplierForGameWagerSetValue(gameKey, getMinGameWagerSetValue(gameKey));
}

// The wager is not checked against the set. With a lowest bet of 100, a wager of 550 gives 5.
int64_t SlotsWagerSets::getRelativeMultiplierForGame(const std::string& gameKey, int64_t wagerAmount)
{
    const int64_t minWager = getMinGameWagerSetValue(gameKey);
    if (minWager == 0) {
        logError("The minimum wager of game " + gameKey + " is 0, so it has no relative multiplier");
        return 0;
    }
    return wagerAmount / minWager;
}

// The feature getters below share this and differ only in the field. A game without a set gives 0
// and logs nothing here; a field absent from the data is 0 too.
int64_t SlotsWagerSets::minBetOf(const std::string& gameKey, int64_t SlotsWagerSets::* feature)
{
    const Shared<SlotsWagerSets> set = wagerSetOf(gameKey);
    return set ? (*set).*feature : 0;
}

int64_t SlotsWagerSets::getProgressiveJackpotMinBetForGameWagerSet(const std::string& gameKey)
{
    return minBetOf(gameKey, &SlotsWagerSets::progressiveJackpotMinBet);
}

int64_t SlotsWagerSets::getMultiProgressiveMinBetForGameWagerSet(const std::string& gameKey)
{
    return minBetOf(gameKey, &SlotsWagerSets::multiProgressiveMinBet);
}

int64_t SlotsWagerSets::getVipProgressiveMinBetForGameWagerSet(const std::string& gameKey)
{
    return minBetOf(gameKey, &SlotsWagerSets::vipProgressiveMinBet);
}

int64_t SlotsWagerSets::getBigSliceMinBetForGameWagerSet(const std::string& gameKey)
{
    return minBetOf(gameKey, &SlotsWagerSets::bigSliceMinBet);
}

int64_t SlotsWagerSets::getMysteryGiftMinBetForGameWagerSet(const std::string& gameKey)
{
    return minBetOf(gameKey, &SlotsWagerSets::mysteryGiftMinBet);
}

namespace {

void readGlobalWagers(const Shared<JSON>& data)
{
    SlotsWagerSets::WagerValue::populateAllWagerValues(data->getJsonArray("global_wagers"));
}

void readWagerSets(const Shared<JSON>& data)
{
    SlotsWagerSets::populateAllWagerSets(data->getJsonArray("wager_sets"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotsWagerSets.WagerValue", readGlobalWagers, "SlotsWagerMultiplier");
// Has to be read after the global wagers, or wagers without a level of their own would get 0.
REGISTER_GLOBAL_DATA_READER("SlotsWagerSets", readWagerSets, "SlotsWagerSets.WagerValue");

} // namespace casino
