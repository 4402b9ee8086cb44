#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Enlarges its object on small devices.
class SmallDeviceSpriteScaler : public RuxoCoroutineBehaviour {
    // TODO(layout adapters): nothing is adapted yet.
};

} // namespace casino
