/*
 * Switches a cabinet's lighting, reel sparks and symbol animations as the game calls the module's
 * hooks. The hooks record the state of the spin in isAnticipating and hasAllM1s and then call
 * updateMachine, which turns those flags into visible objects, so a flag has to be set before that
 * call. The reels are collected once at game start, and updateMachine does nothing until then. A
 * reel's reelID counts from 1, while the reel and spark lists count from 0.
 */
#include "games/rnx39/RNX39CabinetLightingModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

/// Every animator on the symbol's object and below it, hidden ones too.
List<Ref<Animator>> animatorsOf(const Shared<SlotSymbol>& symbol)
{
    if (!symbol || !symbol->hasAnimator())
        return {};
    return symbol->getAnimator()->sceneObject()->componentsInChildren<Animator>(Include::Inactive);
}

// The speed is set as well, because an animator left at another speed, such as 0, would not run
// the new state at its normal pace.
void playAtFullSpeed(const Ref<Animator>& animator, const std::string& state)
{
    animator->play(state);
    animator->speed = 1;
}

} // namespace

REGISTER_COMPONENT(RNX39CabinetLightingModule, SlotModule);

void RNX39CabinetLightingModule::describe(Description<RNX39CabinetLightingModule>& type)
{
    using Module = RNX39CabinetLightingModule;
    type.field("defaultLighting", &Module::defaultLighting)
        .field("coloredLighting", &Module::coloredLighting)
        .field("anticipationLighting", &Module::anticipationLighting)
        .field("anticipationLightingDelay", &Module::anticipationLightingDelay)
        .field("sparksAnimators", &Module::sparksAnimators);
}

Routine RNX39CabinetLightingModule::executeOnSlotGameStarted(Shared<JSON>)
{
    // Has to come first: with allReels empty, updateMachine would return without setting any
    // lights.
    buildReelsArray();
    stopSparks();
    updateMachine();
    co_return;
}

Routine RNX39CabinetLightingModule::executeOnPreSpin()
{
    // Both flags belong to the last spin. Clearing them before updateMachine puts out the coloured
    // lighting and lets the next wins flash again.
    hasAllM1s = false;
    symbolsFlashing = false;
    playSparks();
    updateMachine();
    co_return;
}

Routine RNX39CabinetLightingModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    lightReelSymbols(stoppedReel);
    // Turns the reel's number into a list index: reel 3 stops sparksAnimators[2].
    stopSparks(stoppedReel->reelID - 1);
    updateMachine();
    co_return;
}

bool RNX39CabinetLightingModule::needsToPlayReelAnticipationEffectFromModule(const Shared<SlotReel>& stoppedReel)
{
    return stoppedReel->isAnticipationReel();
}

void RNX39CabinetLightingModule::playReelAnticipationEffectFromModule(
    const Shared<SlotReel>&, const LayeredAnticipationTriggers&)
{
    // Stays set until executeOnReelsStoppedCallback, so reels that stop in between keep the
    // anticipation state.
    isAnticipating = true;
    updateMachine();
}

Routine RNX39CabinetLightingModule::executeOnReelsStoppedCallback()
{
    isAnticipating = false;
    reelGame->showPaylineCascade = false;
    // Read only now that the reels have stopped, and before updateMachine, which needs the result
    // to choose the coloured lighting.
    hasAllM1s = allM1();
    updateMachine();
    co_return;
}

// Flashes the symbols once per spin: symbolsFlashing blocks repeated calls until executeOnPreSpin
// clears it. A call without wins leaves the flag alone, so a later one can still flash.
void RNX39CabinetLightingModule::executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>&)
{
    if (symbolsFlashing || !winsShown || !hasRoomForTheLights())
        return;
    for (int i = 0; i < allReels.count(); ++i)
        flashReelSymbols(allReels[i]);
    symbolsFlashing = true;
}

void RNX39CabinetLightingModule::buildReelsArray()
{
    allReels = reelGame->engine->getAllSlotReels();
    for (int i = 0; i < allReels.count(); ++i)
        lightReelSymbols(allReels[i]);
}

void RNX39CabinetLightingModule::lightReelSymbols(const Shared<SlotReel>& reel)
{
    for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
        for (const Ref<Animator>& animator : animatorsOf(symbol)) {
            if (CommonAnimation::doesAnimatorHaveState(animator, LIT_STATE))
                playAtFullSpeed(animator, LIT_STATE);
        }
    }
}

bool RNX39CabinetLightingModule::isReelSpinning(const Shared<SlotReel>& reel)
{
    return reel->isSpinning() || reel->isStopping();
}

void RNX39CabinetLightingModule::playSparks()
{
    for (const Ref<Animator>& sparks : sparksAnimators)
        sparks->setEnabled(true);
}

void RNX39CabinetLightingModule::stopSparks()
{
    for (const Ref<Animator>& sparks : sparksAnimators)
        sparks->setEnabled(false);
}

void RNX39CabinetLightingModule::stopSparks(int reelID)
{
    // An index outside the list is ignored, so a cabinet may have fewer spark animators than
    // reels.
    if (reelID >= 0 && reelID < sparksAnimators.count())
        sparksAnimators[reelID]->setEnabled(false);
}

// Works on the scene objects, whereas playSparks and stopSparks enable and disable the animators.
// The two do not undo each other: showing the objects again after an anticipation does not restart
// sparks whose reel has stopped. With five animators, indices 0 to 3 are switched.
void RNX39CabinetLightingModule::toggleSparks(bool isInAnticipation)
{
    // The last reel's sparks go on through the anticipation, which plays over that reel.
    for (int i = 0; i + 1 < sparksAnimators.count(); ++i)
        sparksAnimators[i]->sceneObject()->setActive(!isInAnticipation);
}

bool RNX39CabinetLightingModule::hasRoomForTheLights() const
{
    if (allReels.count() < 3)
        return false;
    for (const Shared<SlotReel>& reel : allReels) {
        if (reel->visibleSymbols.count() < 2)
            return false;
    }
    return true;
}

// True only if every reel shows M1 in its second row, index 1; the first reel that does not ends
// the check.
bool RNX39CabinetLightingModule::allM1()
{
    if (!reelGame->engine || !hasRoomForTheLights())
        return false;
    for (int i = 0; i < allReels.count(); ++i) {
        const auto shown = reelGame->engine->getVisibleSymbolsAt(i, -1);
        if (shown.count() < 2 || shown[1]->serverName() != ALL_REELS_SYMBOL)
            return false;
    }
    return true;
}

void RNX39CabinetLightingModule::lightMachine(bool isInAnticipation, bool allM1)
{
    elapsedAnticipation = isInAnticipation ? elapsedAnticipation + Time::delta() : 0;
    // The order of the tests matters: hasRoomForTheLights proves that there are three reels before
    // allReels[2] is read.
    const bool coloured = allM1 && hasRoomForTheLights() && !isReelSpinning(allReels[2]);
    // The three objects are switched as a set, so if one is missing the others are left as they
    // are.
    if (!defaultLighting || !anticipationLighting || !coloredLighting)
        return;
    // The comparison is strict, so even a delay of 0 keeps the default lighting outside an
    // anticipation, when the elapsed time is 0.
    const bool isLongAnticipation = elapsedAnticipation > anticipationLightingDelay;
    // Exactly one of the three is active afterwards, and coloured wins over the others: a long
    // anticipation with coloured true shows only coloredLighting.
    defaultLighting->setActive(!isLongAnticipation && !coloured);
    anticipationLighting->setActive(isLongAnticipation && !coloured);
    coloredLighting->setActive(coloured);
}

void RNX39CabinetLightingModule::updateMachine()
{
    if (allReels.empty())
        return;
    lightMachine(isAnticipating, hasAllM1s);
    toggleSparks(isAnticipating);
}

void RNX39CabinetLightingModule::flashReelSymbols(const Shared<SlotReel>& reel)
{
    if (!reelGame->engine)
        return;
    const auto shown = reelGame->engine->getVisibleSymbolsAt(reel->reelID - 1, -1);
    if (shown.count() < 2)
        return;
    // Index 1 is the middle symbol. Its coloured flash is preferred, the basic one is the
    // fallback, and an animator with neither state is left alone.
    for (const Ref<Animator>& animator : animatorsOf(shown[1])) {
        if (CommonAnimation::doesAnimatorHaveState(animator, COLORED_FLASH_STATE))
            playAtFullSpeed(animator, COLORED_FLASH_STATE);
        else if (CommonAnimation::doesAnimatorHaveState(animator, BASIC_FLASH_STATE))
            playAtFullSpeed(animator, BASIC_FLASH_STATE);
    }
}

} // namespace casino
