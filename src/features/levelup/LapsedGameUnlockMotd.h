#pragma once

#include "core/Prelude.h"

namespace casino {

/// Offers a returning player a machine to unlock.
class LapsedGameUnlockMotd {
public:
    // TODO(game unlock): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const std::string& feature, const std::string& eventId) {}
};

} // namespace casino
