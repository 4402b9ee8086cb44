#include "store/charms/ModifyClaimFreeCoinsTimerCharm.h"

#include "app/player/SlotsPlayer.h"
#include "features/dailybonus/DailyBonusGameTimer.h"

#include <algorithm>

namespace casino {

REGISTER_CHARM(ModifyClaimFreeCoinsTimerCharm);

void ModifyClaimFreeCoinsTimerCharm::activate()
{
    // The server has spent the charm already, so it runs even without a timer to cut.
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (player && player->dailyBonusTimer) {
        const int seconds = std::min(player->dailyBonusTimer->timeRemaining(), modifyBy * 60);
        player->dailyBonusTimer->startTimer(seconds);
    }
    Charm::activate();
}

} // namespace casino
