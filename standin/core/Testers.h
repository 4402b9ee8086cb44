#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/List.h"

#include <string>

namespace standin {

class Player;

/// The players whom the server's operator named testers when it started it: they alone may choose a spin's outcome
/// and use the developer's actions. Nothing that a client sends makes anyone one.
struct Testers {
    /// Every player of the server, as on a private one such as the game starts for itself in debug mode.
    bool everyone = false;
    /// Player ids, as a login gives them for `qid`.
    platform::List<std::string> players;

    bool includes(const std::string& playerId) const { return everyone || players.contains(playerId); }

    /// Refuses the request unless the player is a tester. `asked` names what was asked, for the refusal.
    static void require(const Player& player, const std::string& asked);
    /// Refuses a spin or a bonus whose action chooses any part of its outcome, unless a tester sends it.
    static void checkChoices(const Player& player, const platform::DataNode& action);
};

} // namespace standin
