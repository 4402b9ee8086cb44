#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Color.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Swings the colour of new particles between two colours.
class OscillateParticleColor : public RuxoCoroutineBehaviour {
public:
    // TODO(ui effects): the colour does not change.
    void initialize(Ref<Particles> particles, Color leftColor, Color rightColor, float startingValue,
        float speedOfOscillation, int initialDirection)
    {
    }
};

} // namespace casino
