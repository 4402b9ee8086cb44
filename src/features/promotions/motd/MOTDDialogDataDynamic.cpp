/*
 * Keeps the limits of the dynamic message: once until the static state is reset, a cooldown, and a
 * view count. The last two are read from the custom player data, and show writes them after the
 * dialog was asked for.
 */
#include "features/promotions/motd/MOTDDialogDataDynamic.h"

#include "core/data/CustomPlayerData.h"
#include "core/time/GameTimer.h"

namespace casino {

REGISTER_RESET(MOTDDialogDataDynamic);

// Replaces the shared instance, so the object that addFixedKinds registers is also the one that
// instance() returns.
Shared<MOTDDialogDataDynamic> MOTDDialogDataDynamic::create()
{
    current = makeShared<MOTDDialogDataDynamic>();
    return current;
}

void MOTDDialogDataDynamic::resetStaticClassData()
{
    hasShown = false;
    current.reset();
}

// A cooldown of 0 means none. With 3600 and a last show at 1000, time 4000 is still on cooldown
// and 4600 is not.
bool MOTDDialogDataDynamic::isOnCooldown() const
{
    return cooldown != 0
        && GameTimer::currentTime() - CustomPlayerData::getInt(CustomPlayerData::DYNAMIC_MOTD_LAST_SHOW_TIME)
        < cooldown;
}

std::string MOTDDialogDataDynamic::noShowReason() const
{
    std::string reason = MOTDDialogData::noShowReason();
    if (hasShown)
        reason += "Has already been shown.\n";
    if (isOnCooldown())
        reason += "Is on cooldown.\n";
    if (isOverViewLimit())
        reason += "Already viewed max times.\n";
    return reason;
}

void MOTDDialogDataDynamic::show()
{
    if (!current || current->keyName.empty()) {
        logError("MOTDDialogDataDynamic -- show -- trying to show the dynamic MOTD when it is not setup.");
        return;
    }
    MOTDDialogData::show();
    hasShown = true;
    CustomPlayerData::setValue(CustomPlayerData::DYNAMIC_MOTD_VIEW_COUNT, viewCount() + 1);
    CustomPlayerData::setValue(CustomPlayerData::DYNAMIC_MOTD_LAST_SHOW_TIME, GameTimer::currentTime());
}

int MOTDDialogDataDynamic::viewCount()
{
    return CustomPlayerData::getInt(CustomPlayerData::DYNAMIC_MOTD_VIEW_COUNT);
}

} // namespace casino
