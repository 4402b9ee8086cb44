#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Slides its object to the left and back for ever.
class OscillateText : public RuxoCoroutineBehaviour {
protected:
    void onCreate() override;
};

} // namespace casino
