#include "store/charms/ModifyXPCharm.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_CHARM(ModifyXPCharm);

namespace {

/// A charm's multiplier starts and ends between spins, in the order of the player's requests, so the server earned
/// the spin before the change as the client did. Taking that spin as made with the new multiplier keeps the player's
/// check from correcting it, which it would do where a run of autospins still counts it as the last.
void takeLastSpinAsAgreed(int multiplier)
{
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance(); game && game->lastSpinXPMultiplier != 0)
        game->lastSpinXPMultiplier = multiplier;
}

} // namespace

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
    takeLastSpinAsAgreed(modifyBy);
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
    takeLastSpinAsAgreed(1);
    SlotsPlayer::xpMultiplierOffEvent(JSON::parse("{}"));
    Charm::deactivate();
}

} // namespace casino
