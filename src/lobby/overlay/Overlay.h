#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/templates/Templates.h"

namespace casino {

class OverlayTopMVL;
class OverlayJackpotMystery;
class OverlayTop;

/// The frame of bars and meters that lies over the lobby and the games.
class Overlay : public RuxoCoroutineBehaviour {
public:
    // TODO(overlay): there is no overlay yet.
    static Held<Overlay> instance() { return nullptr; }

    Ref<OverlayTop> top;

    // TODO(lobby): build the overlay. Until then these members answer as an inactive feature would.
    Ref<OverlayTopMVL> topMVL;
    Ref<OverlayJackpotMystery> jackpotMystery;
    static Ref<SceneObject> overlayTemplate() { return Templates::load("Templates/Overlay/Overlay"); }

private:
    void onCreate() override;
};

} // namespace casino
