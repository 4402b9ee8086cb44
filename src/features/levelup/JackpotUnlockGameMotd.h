#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that a jackpot can unlock a machine of the player's choice.
class JackpotUnlockGameMotd {
public:
    // TODO(game unlock): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
