#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The bottom bar of the MVL lobby.
class MainLobbyBottomOverlayMVL : public RuxoCoroutineBehaviour {
public:
    // TODO(lobby): not built yet; these members answer as an inactive feature would.
    static Held<MainLobbyBottomOverlayMVL> instance() { return nullptr; }
    void resolutionChangeHandler() {}
};

} // namespace casino
