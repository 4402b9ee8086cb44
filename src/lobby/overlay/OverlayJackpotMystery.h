#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The overlay's panel for jackpots and mystery gifts.
class OverlayJackpotMystery : public RuxoCoroutineBehaviour {
public:
    // TODO(lobby): build the overlay. Until then these members answer as an inactive feature would.
    void hide() {}
};

} // namespace casino
