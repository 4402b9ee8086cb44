#pragma once

#include "core/Prelude.h"

namespace casino {

/// One lobby of the layout file.
class LoLaLobby {
public:
    // TODO(lobby): not built yet; these members answer as an inactive feature would.
    static inline Shared<LoLaLobby> voz;
};

} // namespace casino
