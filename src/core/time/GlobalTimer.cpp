/*
 * Keeps the daily timers of the global data in one map by key and looks up extra coins in them.
 * The reader registered at the bottom passes the "timers" array to populateAll, which builds the
 * entries. Each constructor sorts its extra coins by level and then day, and findPayout relies on
 * that order. A reset empties the map, so lookups find nothing until the data is read again.
 */
#include "core/time/GlobalTimer.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"

#include <algorithm>

namespace casino {

namespace {

OrderedMap<std::string, Shared<GlobalTimer>> all;

int minLevelOf(const Shared<JSON>& entry)
{
    return entry->getInt("min_level", -1);
}

int dayOf(const Shared<JSON>& entry)
{
    return entry->getInt("payout_number", -1);
}

} // namespace

REGISTER_RESET(GlobalTimer);

GlobalTimer::GlobalTimer(const Shared<JSON>& timer)
    : keyName(timer->getString("key_name"))
    , vipLevels(timer->getJsonArray("vip_levels"))
    , multipliers(timer->getJsonArray("multipliers"))
    , rewards(timer->getJsonArray("rewards"))
    , extraCoins(timer->getJsonArray("extra_coins"))
{
    // Nulls must go before the sort, since the comparator reads fields from both entries.
    std::erase(extraCoins, nullptr);
    std::stable_sort(extraCoins.begin(), extraCoins.end(),
        [](const Shared<JSON>& a, const Shared<JSON>& b) { return extraCoinComparator(a, b) < 0; });
}

void GlobalTimer::populateAll(const List<Shared<JSON>>& timers)
{
    for (const Shared<JSON>& data : timers) {
        const Shared<GlobalTimer> timer = makeShared<GlobalTimer>(data);
        // The first timer with a key wins; later ones are logged and dropped.
        if (all.contains(timer->keyName))
            logWarning("Duplicate GlobalTimer key: " + timer->keyName);
        else
            all.set(timer->keyName, timer);
    }
}

Shared<GlobalTimer> GlobalTimer::find(const std::string& keyName)
{
    return all.valueOr(keyName);
}

int64_t GlobalTimer::findPayout(const std::string& timerKey, int level, int day)
{
    int64_t payout = -1;
    if (const Shared<GlobalTimer> timer = find(timerKey)) {
        for (const Shared<JSON>& entry : timer->extraCoins) {
            // Later matches overwrite earlier ones. With brackets at levels 1, 10 and 50 for the
            // day, a level 20 player matches 1 and then 10, and gets the coins of 10.
            if (dayOf(entry) == day && minLevelOf(entry) <= level)
                payout = entry->getInt("coins", -1);
        }
    }
    return payout;
}

int GlobalTimer::extraCoinComparator(const Shared<JSON>& a, const Shared<JSON>& b)
{
    if (minLevelOf(a) != minLevelOf(b))
        return minLevelOf(a) < minLevelOf(b) ? -1 : 1;
    return dayOf(a) - dayOf(b);
}

void GlobalTimer::resetStaticClassData()
{
    all.clear();
}

namespace {

void readGlobalTimers(const Shared<JSON>& data)
{
    GlobalTimer::populateAll(data->getJsonArray("timers"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("GlobalTimer", readGlobalTimers, "TimerCredits");

} // namespace casino
