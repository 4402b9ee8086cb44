/*
 * Moves a mix value back and forth between 0 and 1, writing the mixed colour to the particles'
 * start colour each frame. initialize() sets readyToUpdate last, which lets the base class begin
 * calling updateEffect().
 */
#include "ui/effects/colors/OscillateParticleColor.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(OscillateParticleColor, Effect);

void OscillateParticleColor::initialize(Ref<Particles> passedParticles, Color leftColor, Color rightColor,
    float startingValue, float speedOfOscillation, int initialDirection)
{
    particlesToModify = passedParticles;
    colorOne = leftColor;
    colorTwo = rightColor;
    currentValue = startingValue;
    if (!particlesToModify)
        logWarning("WARNING: No particle system detected on game object passed, or original particle system was null!  "
                   "This added effect will fail.");
    if (std::abs(initialDirection) != 1)
        logWarning("WARNING: Direction of color change was not -1 or 1!  Converting value, but please fix for clarity "
                   "and accuracy.");
    // Reduces the direction to a sign: -5 becomes -1, and 0 becomes 1.
    directionOfChange = initialDirection < 0 ? -1 : 1;
    rateOfChange = usableRate(speedOfOscillation);
    readyToUpdate = true;
}

void OscillateParticleColor::updateEffect()
{
    if (!particlesToModify)
        return;
    particlesToModify->startColor = mix(colorOne, colorTwo, currentValue);
    currentValue = clamp01(currentValue + rateOfChange * directionOfChange);
    // The exact comparison works because clamping lands on the ends themselves: 0.9 plus 0.25
    // becomes 1, and the next frame heads back to 0.75.
    if (currentValue == 0 || currentValue == 1)
        directionOfChange = -directionOfChange;
}

} // namespace casino
