#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Reset.h"

#include <string>

namespace casino {

class GameTest;

/// Plays one step of a dialog that the player must play through, such as a gift's picks, and answers false once it
/// has nothing left to tap. The harness lets such a dialog play rather than closing it.
using DialogPlayer = bool (*)(GameTest& game);

/// By dialog type.
inline OrderedMap<std::string, DialogPlayer>& dialogPlayers()
{
    static OrderedMap<std::string, DialogPlayer> players;
    return players;
}

#define REGISTER_DIALOG_PLAYER(key, ...)                                                                               \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(dialogPlayer) = ::casino::dialogPlayers().add(key, __VA_ARGS__)

} // namespace casino
