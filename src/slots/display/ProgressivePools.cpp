/*
 * Keeps the credits of each progressive pool by key, and works out what a pool would pay. The
 * constructor brings in the credits, bindStaticData adds the reset values and the personal flag,
 * and spins then add to the credits. A key that is not known is logged, pays 0 and takes no
 * contribution.
 */
#include "slots/display/ProgressivePools.h"

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>

namespace casino {

ProgressivePools::ProgressivePools(const List<Shared<JSON>>& items)
{
    for (const auto& item : items) {
        const std::string keyName = item->getString("key_name");
        if (keyName.empty())
            logError("A null key has been attempted to be added to the progressive pools! Please request that the "
                     "server data be fixed.");
        else
            pools.set(keyName, {.keyName = keyName, .poolCredits = item->getLong("pool_credits")});
    }
}

void ProgressivePools::bindStaticData(const List<Shared<JSON>>& items)
{
    for (const auto& item : items) {
        const std::string keyName = item->getString("key_name");
        Progressive& pool = pools[keyName];
        pool.keyName = keyName;
        // The present value is the default, so a field that the data leaves out keeps what an
        // earlier call set.
        pool.resetValue = item->getLong("reset_value", pool.resetValue);
        pool.isPersonal = item->getBool("is_personal", pool.isPersonal);
    }
}

int64_t ProgressivePools::getPoolCredits(const std::string& keyName, int64_t wagerMultiplier, bool consume)
{
    Progressive* pool = findOrReport(keyName);
    if (!pool)
        return 0;

    // With 500 credits, a reset value of 1000 and a multiplier of 3 this is 3500. A personal pool
    // that was emptied therefore still pays its reset part.
    int64_t value = pool->poolCredits + wagerMultiplier * pool->resetValue;
    if (const auto baseGame = SlotBaseGame::instance(); baseGame && baseGame->slotGameData)
        value *= GameState::baseWagerMultiplier();
    if (consume && pool->isPersonal)
        pool->poolCredits = 0;
    return value;
}

int64_t ProgressivePools::getLargestProgressivePayout(
    const List<std::string>& progressivePools, int64_t wagerMultiplier)
{
    int64_t largest = 0;
    for (const std::string& keyName : progressivePools)
        largest = std::max(largest, getPoolCredits(keyName, wagerMultiplier, false));
    return largest;
}

void ProgressivePools::updatePool(const std::string& keyName, int64_t amount)
{
    if (Progressive* pool = findOrReport(keyName))
        pool->poolCredits += amount;
}

// Multiplies before dividing, and drops the fraction: 3 percent of a wager of 250 adds 7 credits.
void ProgressivePools::updateProgressivePools(const List<Shared<JSON>>& gameProgressivePools, int64_t wager)
{
    for (const auto& item : gameProgressivePools)
        updatePool(item->getString("key_name"), wager * item->getLong("contribute_percent") / 100);
}

ProgressivePools::Progressive* ProgressivePools::findOrReport(const std::string& keyName)
{
    Progressive* pool = pools.find(keyName);
    if (!pool)
        logError("Error cannot find progressive pool:" + keyName);
    return pool;
}

} // namespace casino
