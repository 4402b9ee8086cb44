/*
 * Picks one of two looks for a tile's effect as the effect is created.
 */
#include "lobby/options/LobbyOptionParticleMode.h"

#include "features/campaigns/LikelyToLapse.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionParticleMode, Component);

void LobbyOptionParticleMode::describe(Description<LobbyOptionParticleMode>& type)
{
    type.field("normalMode", &LobbyOptionParticleMode::normalMode)
        .field("confirmSelectionMode", &LobbyOptionParticleMode::confirmSelectionMode);
}

void LobbyOptionParticleMode::onCreate()
{
    // The mode is read once, so an effect that already exists keeps its look when the mode
    // changes. Both objects must be set in the template.
    const bool isChoosing = LikelyToLapse::isInGameSelectionMode();
    confirmSelectionMode->setActive(isChoosing);
    normalMode->setActive(!isChoosing);
}

} // namespace casino
