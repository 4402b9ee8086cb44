#pragma once

#include "core/Prelude.h"
#include "lobby/options/LobbyOptionButton.h"

namespace casino {

/// The tile of a filler.
class LobbyOptionButtonComingSoon : public LobbyOptionButton {};

} // namespace casino
