#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Suits an anchor to the aspect ratio.
class AspectRatioRelativeAnchor : public RuxoCoroutineBehaviour {
    // TODO(layout adapters): nothing is adapted yet.
};

} // namespace casino
