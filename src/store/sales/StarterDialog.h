#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimer;

/// Offers the starter pack.
class StarterDialog {
public:
    // TODO(sales): show the offer. Until then these members answer as an inactive feature would.
    static inline Shared<GameTimer> saleTimer;
    static bool isActive() { return false; }
    static std::string notActiveReason() { return {}; }
    static void showDialog(const std::string& motdKey = {}) {}
    static std::string phylumName() { return {}; }
    // TODO(sales): fetch the offer's art ahead of time.
    static void preloadDialogTextures() {}
    /// Set once the player has bought something this session.
    static inline bool didPurchase = false;
};

} // namespace casino
