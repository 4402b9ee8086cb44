/*
 * Runs a wheel round from the tap or swipe to the start of the round's end. A spin request works
 * out the resting angle from the outcome or from an attached module, and spinStart turns the
 * wheel, or skips the turn when it has nowhere to stop. spinComplete then runs the modules'
 * closing steps and starts roundEnd. The flag spinStarted lets one request through until the next
 * roundStart, and modules are awaited one after another, in the order of the cached list.
 */
#include "bonus/modular/ModularWheelGameVariant.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/WheelGameModule.h"
#include "bonus/modular/modules/wheel/WheelGameSwipeModule.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

#include <cmath>
#include <limits>

namespace casino {

REGISTER_COMPONENT(ModularWheelGameVariant, ModularChallengeGameVariant);

void ModularWheelGameVariant::describe(Description<ModularWheelGameVariant>& type)
{
    using V = ModularWheelGameVariant;
    type.field("wheelToSpin", &V::wheelToSpin)
        .field("WHEEL_SLICES", &V::WHEEL_SLICES)
        .field("OLD_WHEEL_SLICES", &V::OLD_WHEEL_SLICES)
        .field("wheelFX", &V::wheelFX)
        .field("useRelativeMultiplierAsCurrentMultiplier", &V::useRelativeMultiplierAsCurrentMultiplier)
        .field("clockwise", &V::clockwise)
        .field("WHEEL_START_ANIM_KEY", &V::WHEEL_START_ANIM_KEY)
        .field("handleWheelStopSoundsInModule", &V::handleWheelStopSoundsInModule)
        .method("spinButtonPressed", &V::spinButtonPressed);
}

Routine ModularWheelGameVariant::roundStart()
{
    // Cleared before the base start runs, so that a spin asked for while it is still in progress
    // is not turned away by the last round's flag.
    spinStarted = false;
    if (useRelativeMultiplierAsCurrentMultiplier) {
        // The cast drops any fraction, so a multiplier of 2.5 would count as 2.
        if (const Ref<ReelGame> reelGame = ReelGame::activeGame())
            gameParent->currentMultiplier = static_cast<int>(reelGame->relativeMultiplier());
        else
            logWarning("No reel game is active, so the wheel keeps the game's multiplier.");
    }
    co_yield StartCoroutine(ModularChallengeGameVariant::roundStart());
}

void ModularWheelGameVariant::spinButtonPressed()
{
    // A button press has no speed of its own, so it starts from 0 and turns clockwise.
    requestSpin(0, true);
}

void ModularWheelGameVariant::spinSwipe(float startingVelocity, bool isClockwise)
{
    requestSpin(startingVelocity, isClockwise);
}

void ModularWheelGameVariant::requestSpin(float startingVelocity, bool isClockwise)
{
    // A second tap or swipe in the same round ends here; otherwise two spins would run side by
    // side and the round could be ended twice.
    if (spinStarted)
        return;
    spinStarted = true;
    clockwise = isClockwise;
    StartCoroutine(spinStart(computeRequiredRotation(isClockwise), startingVelocity, isClockwise));
}

// With 8 slices and win index 2 the angle is 90, so the result is 90 clockwise and 270 the other
// way. A NaN passes through the subtraction unchanged, which lets spinStart test for it.
float ModularWheelGameVariant::computeRequiredRotation(bool isClockwise)
{
    const float angle = getAngleFromRound(outcome ? outcome->getRound(roundIndex) : nullptr);
    return isClockwise ? angle : 360 - angle;
}

float ModularWheelGameVariant::getAngleFromRound(Shared<ModularChallengeGameOutcomeRound> currentRound)
{
    constexpr float NO_ANGLE = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<WheelGameModule>();
        if (!module || !module->needsToSetCustomAngleForFinalStop(currentRound))
            continue;
        const float custom = module->executeSetCustomAngleForFinalStop(currentRound);
        // A stop module that cannot place the win has said so; the even division still finds the slice.
        if (custom != -1)
            return custom;
        // Only the first module that wants to set the angle is asked; after its -1 the later ones
        // are passed over.
        break;
    }
    // The first entry alone decides the slice. A missing or empty round gives -1, which is
    // reported below.
    const int winIndex =
        currentRound && currentRound->entryCount() > 0 ? (*currentRound->entries)[0]->wheelWinIndex() : -1;
    if (WHEEL_SLICES <= 0) {
        logError(
            formatText("{0} has no WHEEL_SLICES, so the wheel cannot be stopped on a slice.", getVariantGameName()));
        return NO_ANGLE;
    }
    if (winIndex < 0) {
        logError(formatText(
            "{0} has no wheel pick in its round, so the wheel cannot be stopped on a slice.", getVariantGameName()));
        return NO_ANGLE;
    }
    // With 12 slices a slice spans 30 degrees, so index 3 rests at 90. Dividing as floats keeps
    // the fraction for counts such as 7.
    return static_cast<float>(winIndex) * (360.0f / static_cast<float>(WHEEL_SLICES));
}

Routine ModularWheelGameVariant::spinStart(float winRotation, float startingVelocity, bool isClockwise)
{
    clockwise = isClockwise;
    if (wheelFX && !WHEEL_START_ANIM_KEY.empty())
        wheelFX->play(WHEEL_START_ANIM_KEY);
    // Each module's spin step is awaited, so the spinner below is not built until they have
    // finished.
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<WheelGameModule>();
        if (module && module->needsToExecuteOnSpin())
            co_yield StartCoroutine(module->executeOnSpin());
    }
    bool isFromSwipe = false;
    // A swipeable wheel brings its own spinner, which is adopted in place of a new one;
    // winRotation and startingVelocity then go unused here. If several modules have one, the last
    // is kept.
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto swipe = cachedAttachedModules[i].as<WheelGameSwipeModule>();
        if (swipe && swipe->swipeableWheel && swipe->swipeableWheel->wheelSpinner) {
            wheelSpinner = swipe->swipeableWheel->wheelSpinner;
            isFromSwipe = true;
        }
    }
    // Without a place to stop, the round pays as if its wheel had no face to turn.
    if (!wheelToSpin || (!isFromSwipe && !std::isfinite(winRotation))) {
        StartCoroutine(spinComplete());
        co_return;
    }
    if (!isFromSwipe) {
        // The fourth argument is the direction negated, true for a counter-clockwise turn.
        wheelSpinner = makeShared<WheelSpinner>(wheelToSpin, winRotation,
            Delegate<void()>{this, &ModularWheelGameVariant::onSpinComplete}, !clockwise,
            WheelSpinner::USUAL_DECELERATION, 0.0f, false, handleWheelStopSoundsInModule);
        wheelSpinner->setStartingAngularVelocity(startingVelocity);
    }
    // The local copy keeps the spinner alive while it is awaited, since spinComplete clears the
    // field.
    const Shared<WheelSpinner> spinner = wheelSpinner;
    co_yield StartCoroutine(spinner->waitToStop());
}

// The spinner's delegate returns nothing, so this plain method starts the coroutine on its behalf.
void ModularWheelGameVariant::onSpinComplete()
{
    StartCoroutine(spinComplete());
}

Routine ModularWheelGameVariant::spinComplete()
{
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<WheelGameModule>();
        if (module && module->needsToExecuteOnSpinComplete())
            co_yield StartCoroutine(module->executeOnSpinComplete());
    }
    // Modules of the first loop can still reach the spinner; those of the second find the field
    // empty.
    wheelSpinner = nullptr;
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<WheelGameModule>();
        if (module && module->needsToExecuteBeforeAdvanceRound())
            co_yield StartCoroutine(module->executeBeforeAdvanceRound());
    }
    StartCoroutine(roundEnd());
}

void ModularWheelGameVariant::validateSliceCount(bool isPlaying)
{
    if (WHEEL_SLICES == OLD_WHEEL_SLICES)
        return;
    // Reads the modules from the scene object, so it does not depend on cachedAttachedModules
    // having been filled.
    for (const Ref<ChallengeGameModule>& module : sceneObject()->components<ChallengeGameModule>()) {
        const auto wheelModule = module.as<WheelGameModule>();
        if (wheelModule && wheelModule->needsToExecuteOnNumberOfWheelSlicesChanged(WHEEL_SLICES))
            wheelModule->executeOnNumberOfWheelSlicesChanged(WHEEL_SLICES);
    }
    if (isPlaying) {
        logError(formatText(
            "# of wheel slices changes from {0} to {1} while the game was running.", OLD_WHEEL_SLICES, WHEEL_SLICES));
    }
    // Stored last, because the message above still needs the old count; from here on the same
    // change is not announced again.
    OLD_WHEEL_SLICES = WHEEL_SLICES;
}

} // namespace casino
