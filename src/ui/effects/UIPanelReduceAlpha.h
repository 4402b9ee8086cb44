#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Panel;
} // namespace platform

namespace casino {

/// Lowers a panel's alpha frame by frame.
class UIPanelReduceAlpha : public RuxoCoroutineBehaviour {
public:
    // TODO(ui effects): the panel does not fade.
    void initialize(Ref<Panel> targetPanel, float speedOfDecline, float valueToReduceTo, bool oscillateEffect) {}
};

} // namespace casino
