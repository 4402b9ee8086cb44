/*
 * Holds one round's two queues and finds the highest credits and multiplier still in them.
 */
#include "bonus/outcomes/RoundPicks.h"

#include <algorithm>

namespace casino {

RoundPicks::RoundPicks(List<Shared<BasePick>> selected, List<Shared<BasePick>> unselected)
{
    entries = std::move(selected);
    reveals = std::move(unselected);
}

int64_t RoundPicks::getHighestPossibleCreditValue() const
{
    int64_t highest = 0;
    for (const Shared<BasePick>& item : remainingItems())
        highest = std::max(highest, item->credits);
    return highest;
}

int RoundPicks::getHighestPossibleMultiplierValue() const
{
    // 1 is the floor, so an empty round gives a factor that changes nothing.
    int highest = 1;
    for (const Shared<BasePick>& item : remainingItems())
        highest = std::max(highest, item->multiplier);
    return highest;
}

List<Shared<BasePick>> RoundPicks::remainingItems() const
{
    // A copy, so that joining the reveals to it leaves both queues as they were.
    List<Shared<BasePick>> items = *entries;
    items.append(*reveals);
    return items;
}

} // namespace casino
