#include "lobby/options/LobbyOptionButtonMysteryGift.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonMysteryGift, LobbyOptionButtonLockable);

void LobbyOptionButtonMysteryGift::describe(Description<LobbyOptionButtonMysteryGift>& type) {}

} // namespace casino
