#pragma once

#include "platform/math/Color.h"
#include "ui/effects/colors/ColorRing.h"
#include "ui/effects/colors/Effect.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Swings a sprite's colour along a list of colours.
class OscillateSpriteColor : public Effect {
public:
    /// The speed is the seconds of one change.
    void initialize(Ref<Sprite> passedSprite, List<Color> colors, float speedOfOscillation);

    bool isFinished() const override { return !spriteToModify; }

private:
    Routine oscillateColors();
    void updateValue(float value);

    Ref<Sprite> spriteToModify;
    ColorRing ring;
    float rateOfChange = 1;
};

} // namespace casino
