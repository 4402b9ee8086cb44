#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class OverlayTop;

/// The frame of bars and meters that lies over the lobby and the games.
class Overlay : public RuxoCoroutineBehaviour {
public:
    // TODO(overlay): there is no overlay yet.
    static Held<Overlay> instance() { return nullptr; }

    Ref<OverlayTop> top;
};

} // namespace casino
