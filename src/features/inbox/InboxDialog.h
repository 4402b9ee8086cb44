#pragma once

#include "core/Prelude.h"

namespace casino {

/// The inbox of gifts and requests.
class InboxDialog {
public:
    // TODO(inbox): not built yet; these members answer as an inactive feature would.
    enum class Tab { NONE = -1, CREDITS, SPINS, CHARMS, TAB_COUNT };
    static void showDialog(Tab tab) {}
    static inline bool didLaunchBonusGame = false;
};

} // namespace casino
