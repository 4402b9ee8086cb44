#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Suits a camera to the aspect ratio.
class OrthoCameraAspectAdjuster : public RuxoCoroutineBehaviour {
    // TODO(layout adapters): nothing is adapted yet.
};

} // namespace casino
