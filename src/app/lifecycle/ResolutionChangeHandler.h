#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Watches the screen's size, and has everything lay itself out again when that changes.
class ResolutionChangeHandler : public RuxoCoroutineBehaviour {
public:
    static Held<ResolutionChangeHandler> instance();

    Routine callResolutionChangeHandlers();

private:
    void onCreate() override;
    void update() override;

    int width = 0;
    int height = 0;
};

} // namespace casino
