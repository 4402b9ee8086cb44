/*
 * Reads the bet multipliers and their unlock levels from global data into one shared list, kept in
 * rising order for all().
 */
#include "slots/data/SlotsWagerMultiplier.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"

#include <algorithm>

namespace casino {

namespace {
List<SlotsWagerMultiplier> multipliers;
}

REGISTER_RESET(SlotsWagerMultiplier);

void SlotsWagerMultiplier::populateAll(const List<Shared<JSON>>& data)
{
    for (const auto& item : data)
        multipliers.push_back({item->getLong("multiplier", 0), item->getInt("required_level", 0)});
    // Sorts the whole list after adding, so the order holds even if this runs more than once.
    // Equal multipliers stay in the order of the data.
    std::ranges::stable_sort(multipliers, {}, &SlotsWagerMultiplier::multiplier);
}

void SlotsWagerMultiplier::resetStaticClassData()
{
    multipliers.clear();
}

const List<SlotsWagerMultiplier>& SlotsWagerMultiplier::all()
{
    return multipliers;
}

namespace {

void readWagerMultipliers(const Shared<JSON>& data)
{
    SlotsWagerMultiplier::populateAll(data->getJsonArray("slots_wager_multipliers"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotsWagerMultiplier", readWagerMultipliers, "BonusGamePaytable");

} // namespace casino
