#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Suits a stretch to the aspect ratio.
class AspectRatioRelativeStretch : public RuxoCoroutineBehaviour {
    // TODO(layout adapters): nothing is adapted yet.
};

} // namespace casino
