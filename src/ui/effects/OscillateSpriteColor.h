#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Color.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Swings a sprite's colour along a list of colours.
class OscillateSpriteColor : public RuxoCoroutineBehaviour {
public:
    // TODO(ui effects): the colour does not change.
    void initialize(Ref<Sprite> sprite, List<Color> colors, float speedOfOscillation) {}
};

} // namespace casino
