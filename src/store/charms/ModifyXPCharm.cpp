#include "store/charms/ModifyXPCharm.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"

namespace casino {

REGISTER_CHARM(ModifyXPCharm);

bool ModifyXPCharm::canActivate() const
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return Charm::canActivate() && player && player->xpMultiplier == 1;
}

void ModifyXPCharm::activate()
{
    startXpMultiplierEvent(duration);
    Charm::activate();
}

void ModifyXPCharm::startXpMultiplierEvent(int seconds)
{
    // A charm's multiplier is announced by its own toaster, not by the multiplier's notice.
    const Shared<JSON> data = JSON::parse("{\"multiplier\": " + std::to_string(modifyBy)
        + ", \"show_dialog\": false, \"time_remaining\": " + std::to_string(seconds) + "}");
    SlotsPlayer::instance()->shouldAwardXPMultiplier = false;
    SlotsPlayer::xpMultiplierOnEvent(data);
}

void ModifyXPCharm::overrideDuration(int overriddenDuration)
{
    Charm::overrideDuration(overriddenDuration);
    // The player's multiplier ends with the charm.
    startXpMultiplierEvent(overriddenDuration);
}

void ModifyXPCharm::deactivate()
{
    SlotsPlayer::xpMultiplierOffEvent(JSON::parse("{}"));
    Charm::deactivate();
}

} // namespace casino
