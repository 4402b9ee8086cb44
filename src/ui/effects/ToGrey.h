#pragma once

#include "ui/effects/colors/Effect.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

/// Drains the colour from a mesh frame by frame. A saturation of 1 is full colour and -1 is grey.
class ToGrey : public Effect {
public:
    void initialize(Ref<MeshRenderer> materialWithHue, float startingValue, float speedOfDecline);

    bool isFinished() const override { return !meshWithShader || finished; }

protected:
    void updateEffect() override;

private:
    static constexpr float grey = -1;

    Ref<MeshRenderer> meshWithShader;
    float currentValue = 1;
    float rateOfChange = 1;
    bool finished = false;
};

} // namespace casino
