// The bonus pools that the machines' recipes offer, which the client reads from the global data.

#include "standin/core/Registry.h"
#include "standin/slots/generators/BonusPoolDefinition.h"

namespace standin {

namespace {

void addBonusPools(World& world, DataNode& global)
{
    for (const auto& [key, record] : world.content.machines().members()) {
        for (const DataNode& feature : record["features"].items()) {
            if (feature["type"].asString() == "bonus_pools")
                global["bonus_pools"].push(bonusPoolDefinition(key, feature));
        }
    }
}

} // namespace

STANDIN_FEATURE(BonusPools)
{
    registry.globalData.push_back(addBonusPools);
}

} // namespace standin
