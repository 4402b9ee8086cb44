/*
 * Registers the filler's tile, which adds no behavior to LobbyOptionButton.
 */
#include "lobby/options/LobbyOptionButtonComingSoon.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonComingSoon, LobbyOptionButton);

} // namespace casino
