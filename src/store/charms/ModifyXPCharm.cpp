#include "store/charms/ModifyXPCharm.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "slots/games/SlotBaseGame.h"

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
    // During autospins the last spin was made before the charm started, and the server counted it as such.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->takeLastSpinAsMadeWith(modifyBy);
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
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->takeLastSpinAsMadeWith(1);
    SlotsPlayer::xpMultiplierOffEvent(JSON::parse("{}"));
    Charm::deactivate();
}

} // namespace casino
