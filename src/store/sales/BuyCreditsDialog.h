#pragma once

#include "core/Prelude.h"

namespace casino {

/// The page on which credits are bought.
class BuyCreditsDialog {
public:
    // TODO(buy page): not built yet; these members answer as an inactive feature would.
    static void preloadDialogTextures() {}
    static inline bool hasSeenSale = false;
    static void showDialog(const std::string& motdKey = {}, bool showImmediately = false) {}
};

} // namespace casino
