#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The VIP room.
class VIPLobby : public RuxoCoroutineBehaviour {
public:
    // TODO(vip): show the room. Until then these members answer as an inactive feature would.
    static Held<VIPLobby> instance() { return nullptr; }
    void refreshUI() {}
    void backClicked() {}
    bool isTransitioning = false;
    void playLobbyInstanceMusic() {}
    static inline int highlightGameLevel = -1;
    int getTrackedScrollPosition() const { return 0; }
};

} // namespace casino
