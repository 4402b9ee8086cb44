#pragma once

#include "platform/math/Color.h"
#include "ui/effects/colors/ColorRing.h"
#include "ui/effects/colors/Effect.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Swings a label's colour along a list of colours.
class OscillateTextColor : public Effect {
public:
    /// The speed is the fraction of one change that a frame makes.
    void initialize(Ref<Label> passedLabel, List<Color> colors, float speedOfOscillation);

    bool isFinished() const override { return !labelToModify; }

protected:
    void updateEffect() override;

private:
    Ref<Label> labelToModify;
    ColorRing ring;
    float currentValue = 0;
    float rateOfChange = 1;
};

} // namespace casino
