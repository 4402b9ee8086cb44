#pragma once

#include "core/Prelude.h"
#include "lobby/options/LobbyOptionButtonActive.h"

namespace casino {

/// The tile of a call to action.
class LobbyOptionButtonAction : public LobbyOptionButtonActive {};

} // namespace casino
