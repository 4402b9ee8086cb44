#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TouchArea;
} // namespace platform

namespace casino {

/// The charm meter beside the reels.
class CharmsMeterInGame : public RuxoCoroutineBehaviour {
public:
    // TODO(charms): show the meter. Until then these members answer as an inactive feature would.
    static Held<CharmsMeterInGame> instance() { return nullptr; }
    void updateCharmMeter(bool isWin) {}
    void setButtonEnabled(bool isEnabled) {}
    Ref<SceneObject> tooltip;
    Ref<TouchArea> buttonCollider;
};

} // namespace casino
