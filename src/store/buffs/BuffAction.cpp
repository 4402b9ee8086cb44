/*
 * Creates the catalogue request with immediate priority, keeps no reference to it here, and logs
 * its name.
 */
#include "store/buffs/BuffAction.h"

#include "server/ActionPriority.h"
#include "store/buffs/Buff.h"

namespace casino {

void BuffAction::getStaticBuffsData()
{
    makeShared<BuffAction>(ActionPriority::IMMEDIATE, GET_STATIC_BUFFS_DATA_ACTION_NAME);
    Buff::log("BuffAction created: name:{0}", GET_STATIC_BUFFS_DATA_ACTION_NAME);
}

} // namespace casino
