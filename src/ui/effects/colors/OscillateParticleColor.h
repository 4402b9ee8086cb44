#pragma once

#include "platform/math/Color.h"
#include "ui/effects/colors/Effect.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Swings the colour of new particles between two colours.
class OscillateParticleColor : public Effect {
public:
    /// The speed is the fraction of one swing that a frame makes.
    void initialize(Ref<Particles> passedParticles, Color leftColor, Color rightColor, float startingValue,
        float speedOfOscillation, int initialDirection);

    bool isFinished() const override { return !particlesToModify; }

protected:
    void updateEffect() override;

private:
    Ref<Particles> particlesToModify;
    Color colorOne;
    Color colorTwo;
    float currentValue = 0;
    float rateOfChange = 1;
    float directionOfChange = 1;
};

} // namespace casino
