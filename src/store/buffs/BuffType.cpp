/*
 * Keeps one shared type per key: a lookup returns the stored one or adds it, until a reset empties
 * the map.
 */
#include "store/buffs/BuffType.h"

namespace casino {

REGISTER_RESET(BuffType);

Shared<BuffType> BuffType::find(const std::string& keyName)
{
    if (const Shared<BuffType>* type = all.find(keyName))
        return *type;
    return all.set(keyName, makeShared<BuffType>(keyName));
}

void BuffType::resetStaticClassData()
{
    all.clear();
}

} // namespace casino
