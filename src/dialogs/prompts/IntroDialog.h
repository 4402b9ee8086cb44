#pragma once

#include "core/Prelude.h"

namespace casino {

/// Welcomes a new player.
class IntroDialog {
public:
    // TODO(dialogs): show the dialog. Until then these members answer as an inactive feature would.
    static bool shouldShowStartupDialogs() { return false; }
};

} // namespace casino
