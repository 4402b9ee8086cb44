/*
 * Adds a hurried end to the triple wheel: EndNow counts whatever wheels are still open and
 * multiplies the sum in a single call, without waiting for a frame.
 */
#include "features/dailybonus/superstreak/SuperStreakTripleWheel.h"

#include "features/dailybonus/superstreak/DtwText.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakTripleWheel, SuperStreakDailyBonusGame);

void SuperStreakTripleWheel::describe(Description<SuperStreakTripleWheel>& type)
{
    describeWheels(type);
}

void SuperStreakTripleWheel::EndNow()
{
    // The wheels are no longer stepped, so they halt where they are.
    _isDone = true;
    destroyPieSliceEffects();
    // The flags keep a wheel that has already stopped from being counted twice; applyMultiplier
    // comes last because it needs both credit wheels in the sum.
    if (!middleComplete)
        countCreditWheel(boxMiddle, wheel2NumericalOutcome, middleComplete);
    if (!leftComplete)
        countCreditWheel(boxLeft, wheel1NumericalOutcome, leftComplete);
    stopDecelerationSound();
    if (!rightComplete)
        showMultiplier();
    Audio::play("SummaryReveal1");
    applyMultiplier();
}

} // namespace casino
