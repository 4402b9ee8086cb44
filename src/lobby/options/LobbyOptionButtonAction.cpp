/*
 * Registers the action tile, which behaves just as LobbyOptionButtonActive does.
 */
#include "lobby/options/LobbyOptionButtonAction.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonAction, LobbyOptionButtonActive);

} // namespace casino
