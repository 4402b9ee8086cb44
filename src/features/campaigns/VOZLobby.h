#pragma once

#include "core/Prelude.h"

namespace casino {

/// The lobby of the themed campaign.
class VOZLobby {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    static Held<VOZLobby> instance() { return nullptr; }
    void backClicked() {}
};

} // namespace casino
