#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class XPUI;

/// The top bar, with the meters of credits and experience.
class OverlayTop : public RuxoCoroutineBehaviour {
public:
    // TODO(overlay): the credits meter.
    void updateCredits(bool playCreditsRollupSound) {}

    Ref<XPUI> xpUI;
    void adjustForResolution() {}
    void resolutionChangeHandler() {}
    void updateInboxCount() {}
};

} // namespace casino
