#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The overlay's button for the rainy-day fund.
class RainyDayJarOverlayButton : public RuxoCoroutineBehaviour {
public:
    // TODO(sales): show the button. Until then these members answer as an inactive feature would.
    static Held<RainyDayJarOverlayButton> instance() { return nullptr; }
    void showEventTooltip() {}
    Ref<SceneObject> tooltip;
};

} // namespace casino
