#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace casino {

/// The lobby tile of a machine with a mystery gift or a big slice.
class LobbyOptionButtonMysteryGift : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonMysteryGift>& type);

    // TODO(feature): the increased-chance icon and its throbbing glow; until then it is the plain lockable tile.
};

} // namespace casino
