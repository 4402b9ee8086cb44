/*
 * Fills a pool item from the reevaluations block of its JSON definition, where the first key alone
 * counts.
 */
#include "bonus/pools/BonusPoolItem.h"

#include "core/json/JSON.h"
#include "platform/base/Strings.h"

namespace casino {

void BonusPoolItem::setReevaluations(const Shared<JSON>& jsonRoot)
{
    type = REEVALUATION_TYPE;
    // Set before any check, since readers test this pointer: after an early return the item still
    // counts as a reevaluation, with excludeSymbols unset.
    reevaluations = makeShared<BonusPoolReevaluation>();

    const Shared<JSON> block = jsonRoot->getJSON("reevaluations");
    if (!block) {
        logError("Found no data where expected in reevaluations block of bonus_pools");
        return;
    }
    const List<std::string> keys = block->getKeyList();
    if (keys.empty()) {
        logError("Found no data where expected in reevaluations block of bonus_pools: " + keyName);
        return;
    }
    if (const Shared<JSON> first = block->getJSON(keys.front()))
        reevaluations->excludeSymbols = split(first->getString("exclude_symbol", ""), ',');
}

} // namespace casino
