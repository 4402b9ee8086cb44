/*
 * Holds back the stop of a layered machine's reels while an anticipation plays on one reel of one
 * layer. The check before the stop looks for the bonus reel set; if it is in play, the effect, the
 * secondary object and the first sound start, and the stop waits. When the anticipated reel's
 * effect is hidden, a bonus symbol on that reel keeps the secondary object up for the second layer
 * and brings a second sound. The matching reel of the second layer then hides it. The
 * isAnticipating flag ties these steps to one spin.
 */
#include "slots/modules/presentation/SimultaneousReelAnticipationModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SimultaneousReelAnticipationModule, SlotModule);

void SimultaneousReelAnticipationModule::describe(Description<SimultaneousReelAnticipationModule>& type)
{
    using Module = SimultaneousReelAnticipationModule;
    type.field("foregroundReels", &Module::foregroundReels)
        .field("secondaryAnticipation", &Module::secondaryAnticipation)
        .field("reelToAnticipateOn", &Module::reelToAnticipateOn)
        .field("layerToAnticipateOn", &Module::layerToAnticipateOn)
        .field("secondLayerToAnticipateOn", &Module::secondLayerToAnticipateOn)
        .field("reelsetThatContainsBonuses", &Module::reelsetThatContainsBonuses)
        .field("anticipationLength", &Module::anticipationLength)
        .field("anticipationSoundDelay", &Module::anticipationSoundDelay);
}

void SimultaneousReelAnticipationModule::showSecondary(bool isShown) const
{
    // The secondary object is optional; without one, the rest of the sequence runs unchanged.
    if (secondaryAnticipation)
        secondaryAnticipation->setActive(isShown);
}

bool SimultaneousReelAnticipationModule::needsToExecutePreReelsStopSpinning()
{
    const auto engine = reelGame->engine.as<LayeredSlotEngine>();
    const Shared<ReelLayer> layer = engine ? engine->getReelLayerAt(layerToAnticipateOn) : nullptr;
    // Reached both when the engine is not layered and when it has no layer at that index.
    if (!layer) {
        logError("SimultaneousReelAnticipationModule belongs on a layered machine.");
        return false;
    }
    // A layer without reel set data counts as not having the bonus set. The check also shows or
    // hides the foreground reels on each spin, so it does more than answer the question.
    const bool isBonusReelSet = layer->reelSetData() && layer->reelSetData()->keyName == reelsetThatContainsBonuses;
    if (foregroundReels)
        foregroundReels->setActive(isBonusReelSet);
    return isBonusReelSet;
}

Routine SimultaneousReelAnticipationModule::executePreReelsStopSpinning()
{
    // Set first, because the hide hook and the reels-stopped hook are taken up only while this is
    // true.
    isAnticipating = true;
    reelGame->engine->playAnticipationEffect(reelToAnticipateOn, -1, -1, layerToAnticipateOn);
    showSecondary(true);
    Audio::play(Audio::soundMap(leftGameAnticipateSound));
    // This wait is what keeps the reels spinning, for anticipationLength seconds.
    co_yield RuxoWaitForSeconds(anticipationLength);
}

Routine SimultaneousReelAnticipationModule::hideReelAnticipationEffectFromModule(Shared<SpinReel> stoppedReel)
{
    // reelToAnticipateOn counts from 0 and reelID from 1, so a setting of 2 matches reel id 3.
    // Other reels leave the effect as it is.
    if (stoppedReel->layer != layerToAnticipateOn || stoppedReel->reelID != reelToAnticipateOn + 1)
        co_return;
    const Shared<SlotReel> anticipated = reelGame->engine->getSlotReelAt(reelToAnticipateOn, -1, layerToAnticipateOn);
    // If the reel is not found, or shows no bonus symbol, the secondary object is hidden at once.
    const bool keepsSecondary = anticipated
        && std::ranges::any_of(anticipated->visibleSymbols,
            [](const Shared<SlotSymbol>& symbol) { return symbol && SlotSymbol::isBonusSymbolFromName(symbol->name); });
    reelGame->engine->hideAnticipationEffect(reelToAnticipateOn + 1);
    if (keepsSecondary)
        StartCoroutine(playSecondSoundAfterDelay());
    else
        showSecondary(false);
}

Routine SimultaneousReelAnticipationModule::playSecondSoundAfterDelay()
{
    co_yield RuxoWaitForSeconds(anticipationSoundDelay);
    Audio::play(Audio::soundMap(rightGameAnticipateSound));
}

bool SimultaneousReelAnticipationModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    // The raw reel id is compared with the setting directly, without the 1 added for reelID above.
    return stoppedReel->layer == secondLayerToAnticipateOn && stoppedReel->getRawReelID() == reelToAnticipateOn;
}

Routine SimultaneousReelAnticipationModule::executeOnSpecificReelStop(Shared<SlotReel>)
{
    showSecondary(false);
    co_yield nextFrame;
}

Routine SimultaneousReelAnticipationModule::executeOnReelsStoppedCallback()
{
    // Closes the sequence, so that a later spin without the bonus reel set does not use the hide
    // hook.
    isAnticipating = false;
    co_yield nextFrame;
}

} // namespace casino
