#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Swings a label's colour along a list of colours.
class OscillateTextColor : public RuxoCoroutineBehaviour {
public:
    // TODO(ui effects): the colour does not change.
    void initialize(Ref<Label> label, List<Color> colors, float speedOfOscillation) {}
};

} // namespace casino
