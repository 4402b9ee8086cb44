/*
 * Puts a time range of its own in place of MysteryGift's shared one while the charm runs, and has
 * MysteryGift set itself up again at the end.
 */
#include "store/charms/ModifyMysteryGiftChanceCharm.h"

#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "store/mysterygift/MysteryGift.h"

#include <algorithm>

namespace casino {

REGISTER_CHARM(ModifyMysteryGiftChanceCharm);

bool ModifyMysteryGiftChanceCharm::canActivate() const
{
    return Charm::canActivate() && MysteryGift::canHaveIncreasedMysteryGiftChance()
        && !MysteryGift::isIncreasedMysteryGiftChance();
}

void ModifyMysteryGiftChanceCharm::activate()
{
    // The base goes first because the charm's timer is read right after it.
    Charm::activate();
    int seconds = timer->timeRemaining();
    if (MysteryGift::isIncreasedMysteryGiftChance()) {
        normalMysteryGiftTimeRemaining = MysteryGift::increasedMysteryGiftChanceRange->timeRemaining();
        // The longer time wins: a charm of 1800 seconds over a raised chance with 2700 left gives
        // 2700.
        seconds = std::max(seconds, normalMysteryGiftTimeRemaining);
    }
    MysteryGift::increasedMysteryGiftChanceRange = GameTimerRange::createWithTimeRemaining(seconds);
}

void ModifyMysteryGiftChanceCharm::overrideDuration(int overriddenDuration)
{
    if (MysteryGift::isIncreasedMysteryGiftChance()) {
        // The remembered rest is a lower bound here too, and the raised value also goes to the
        // base, so charm and range get the same length.
        overriddenDuration = std::max(overriddenDuration, normalMysteryGiftTimeRemaining);
        MysteryGift::increasedMysteryGiftChanceRange = GameTimerRange::createWithTimeRemaining(overriddenDuration);
    }
    Charm::overrideDuration(overriddenDuration);
}

void ModifyMysteryGiftChanceCharm::deactivate()
{
    // The live data's own windows come back.
    MysteryGift::init();
    Charm::deactivate();
}

} // namespace casino
