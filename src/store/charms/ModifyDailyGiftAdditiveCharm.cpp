/*
 * Adds the charm's strength to the player's credit gift limit at activation and takes the same
 * amount off at the end.
 */
#include "store/charms/ModifyDailyGiftAdditiveCharm.h"

#include "app/player/SlotsPlayer.h"

#include <algorithm>

namespace casino {

REGISTER_CHARM(ModifyDailyGiftAdditiveCharm);

void ModifyDailyGiftAdditiveCharm::activate()
{
    didShowInboxCreditsNotification = false;
    if (const Shared<SlotsPlayer> player = SlotsPlayer::instance())
        player->creditsAcceptLimit += modifyBy;
    Charm::activate();
}

void ModifyDailyGiftAdditiveCharm::reactivate(const std::string& endTimestamp)
{
    Charm::reactivate(endTimestamp);
    // Set after the base call, so that it holds even if activate(), which clears it, runs in
    // there.
    didShowInboxCreditsNotification = true;
}

void ModifyDailyGiftAdditiveCharm::deactivate()
{
    // The floor matters once the limit has dropped below the bonus: 3 left with a bonus of 5 gives
    // 0, not -2.
    if (const Shared<SlotsPlayer> player = SlotsPlayer::instance())
        player->creditsAcceptLimit = std::max(player->creditsAcceptLimit - modifyBy, 0);
    Charm::deactivate();
}

} // namespace casino
