/*
 * Raises two gift limits by a multiple of the VIP level's own limits, and lowers them again at the
 * end.
 */
#include "store/charms/ModifyDailyGiftLimitsCharm.h"

#include "app/player/SlotsPlayer.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>

namespace casino {

REGISTER_CHARM(ModifyDailyGiftLimitsCharm);

namespace {

Shared<VIPLevel> playersLevel()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // A level implies a player, which is why the callers use the player without a check of their
    // own.
    return player ? VIPLevel::find(player->vipNewLevel) : nullptr;
}

} // namespace

void ModifyDailyGiftLimitsCharm::activate()
{
    // The server has spent the charm already, so it runs even when the limits cannot be raised.
    if (const Shared<VIPLevel> level = playersLevel()) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        // The level's limit is in the total once already, hence the minus one: a limit of 10 and a
        // strength of 3 add 20, making 30.
        player->giftBonusAcceptLimit += level->freeSpinLimit * (modifyBy - 1);
        player->creditsAcceptLimit += level->creditsGiftLimit * (modifyBy - 1);
    }
    Charm::activate();
}

void ModifyDailyGiftLimitsCharm::deactivate()
{
    if (const Shared<VIPLevel> level = playersLevel()) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        // Stops at zero: 5 left less a raise of 20 gives 0, not -15.
        player->giftBonusAcceptLimit =
            std::max(player->giftBonusAcceptLimit - level->freeSpinLimit * (modifyBy - 1), 0);
        player->creditsAcceptLimit = std::max(player->creditsAcceptLimit - level->creditsGiftLimit * (modifyBy - 1), 0);
    }
    Charm::deactivate();
}

} // namespace casino
