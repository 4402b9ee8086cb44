#pragma once

#include "core/Prelude.h"

namespace casino {

/// Looks back on the player's best moments.
class PlayerLoveWeekHighlightsDialog {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    static bool shouldShowDialog() { return false; }
    static void showDialog(const std::string& favoriteGame, bool isAutoPopped) {}
};

} // namespace casino
