#pragma once

#include "core/Prelude.h"

namespace casino {

/// The layout of one lobby.
class LobbyInfo : public Counted {
public:
    // TODO(lobby): lay the options out. Until then these members answer as an inactive feature would.
    enum class Type { UNDEFINED, MAIN, VIP, VOZ };
    static Shared<LobbyInfo> find(Type type) { return nullptr; }
    void organizeOptions() {}
};

} // namespace casino
