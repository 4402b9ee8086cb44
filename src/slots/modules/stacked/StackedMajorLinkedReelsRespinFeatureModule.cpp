/*
 * Plays the linked-reels feature from the trigger's landing to the last respin. The reel-stop
 * hooks check the landing, then either wait out the reveal or put the first reel's overlay away.
 * After the paylines, the large symbol is built and the respin music starts, and the reevaluation
 * hooks show and hide the anticipation around the respins. These methods read needsToPlayFeature
 * to know that the feature is running, and clear it once no respins remain.
 */
#include "slots/modules/stacked/StackedMajorLinkedReelsRespinFeatureModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(StackedMajorLinkedReelsRespinFeatureModule, BaseStackedMajorFeatureModule);

void StackedMajorLinkedReelsRespinFeatureModule::describe(Description<StackedMajorLinkedReelsRespinFeatureModule>& type)
{
    using Module = StackedMajorLinkedReelsRespinFeatureModule;
    type.field("middleReelsAnticipation", &Module::middleReelsAnticipation)
        .field("poplulateTemplate", &Module::poplulateTemplate)
        .field("maskToActivate", &Module::maskToActivate)
        .field("PRE_RESPIN_WAIT", &Module::PRE_RESPIN_WAIT)
        .field("POPULATE_WAIT", &Module::POPULATE_WAIT)
        .field("MUTATED_SYMBOL_NAME", &Module::MUTATED_SYMBOL_NAME);
}

std::string StackedMajorLinkedReelsRespinFeatureModule::getFeatureAnticipationNameFromModule()
{
    return needsToAnticipateFeature ? TRIGGER_SYMBOL
                                    : BaseStackedMajorFeatureModule::getFeatureAnticipationNameFromModule();
}

Routine StackedMajorLinkedReelsRespinFeatureModule::checkAndPlayReelFeature(Shared<SlotReel> stoppedReel)
{
    checkLanding(stoppedReel);
    co_return;
}

bool StackedMajorLinkedReelsRespinFeatureModule::needsToExecuteOnReelsStoppedCallback()
{
    return isLeftOverlayShown();
}

Routine StackedMajorLinkedReelsRespinFeatureModule::executeOnReelsStoppedCallback()
{
    // A covered fifth reel means the reveal is playing, so this waits it out and leaves both
    // overlays up for swapBothOverlays() later. Otherwise the first reel's overlay stands alone
    // and gives way to its symbol at once.
    if (isCovered(FIFTH_REEL))
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
    else
        swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
    // Cleared on both paths, so the anticipation name comes from the base again until the flag is
    // next set.
    needsToAnticipateFeature = false;
}

void StackedMajorLinkedReelsRespinFeatureModule::swapBothOverlays()
{
    swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
    swapOverlaysForSymbolInstanceOnReel(FIFTH_REEL, TRIGGER_SYMBOL);
}

Routine StackedMajorLinkedReelsRespinFeatureModule::executeAfterPaylinesCallback(bool)
{
    if (!needsToPlayFeature)
        co_return;
    // A trigger that brought no respins has nothing to link: it ends here, or the next spin would start it again.
    if (!reelGame->hasReevaluationSpinsRemaining()) {
        swapBothOverlays();
        needsToPlayFeature = false;
        co_return;
    }
    co_yield StartCoroutine(doLinkedReelsAfterPaylines());
}

Routine StackedMajorLinkedReelsRespinFeatureModule::doLinkedReelsAfterPaylines()
{
    // The order matters on screen: the text finishes before the mask comes up, and the mask is up
    // before the large symbol appears beneath the populate effect.
    co_yield StartCoroutine(playFeatureTextAnimation());
    if (maskToActivate)
        maskToActivate->setActive(true);
    co_yield StartCoroutine(doLinkedReels());
    if (Audio::canSoundBeMapped(RESPIN_MUSIC_KEY))
        Audio::switchMusicKeyImmediate(Audio::soundMap(RESPIN_MUSIC_KEY), 2);
}

Routine StackedMajorLinkedReelsRespinFeatureModule::doLinkedReels()
{
    std::string baseName = MUTATED_SYMBOL_NAME;
    // The marker has to join the base name before the dimensions are worked into it below.
    if (reelGame->isGameUsingOptimizedFlattenedSymbols())
        baseName += SymbolName::FLATTENED_MARKER;
    // The second size follows the game mode: free spins ask for a 3 by 4 symbol and the base game
    // for a 3 by 3 one.
    const std::string linkedName =
        SlotSymbol::constructNameFromDimensions(baseName, 3, reelGame->isFreeSpinGame() ? 4 : 3, 1, 1);
    const auto shown = reelGame->engine->getVisibleSymbolsAt(1, -1);
    if (shown.empty())
        co_return;
    const Shared<SlotSymbol> target = shown[0];

    if (poplulateTemplate) {
        const Shared<SymbolInfo> info = reelGame->findSymbolInfo(linkedName, false);
        poplulateTemplate->setActive(true);
        // Without symbol info the template keeps the scale it already has.
        if (info)
            poplulateTemplate->transform()->setLocalScale(info->scaling);
        co_yield RuxoWaitForSeconds(POPULATE_WAIT);
        poplulateTemplate->setActive(false);
    }
    // The populate effect has been switched off by now, so the large symbol takes its place
    // directly.
    target->mutateTo(linkedName, {}, true);
    playMappedIfAny(FEATURE_INTRO_SOUND_KEY);
    target->animateOutcome();
    co_yield RuxoWaitForSeconds(PRE_RESPIN_WAIT);
}

Routine StackedMajorLinkedReelsRespinFeatureModule::executeOnReevaluationSpinStart()
{
    // This hook runs for every reevaluation spin, so the flag keeps the anticipation away from
    // respins that belong to something else.
    if (needsToPlayFeature && middleReelsAnticipation)
        middleReelsAnticipation->setActive(true);
    co_return;
}

Routine StackedMajorLinkedReelsRespinFeatureModule::executeOnReevaluationReelsStoppedCallback()
{
    // On the last respin the flag is cleared too, and
    // needsToExecuteOnReevaluationReelsStoppedCallback(), which returns it, then turns this hook
    // off.
    if (!reelGame->hasReevaluationSpinsRemaining()) {
        swapBothOverlays();
        needsToPlayFeature = false;
    }
    for (const Ref<SceneObject>& shown : {middleReelsAnticipation, maskToActivate}) {
        if (shown)
            shown->setActive(false);
    }
    co_yield StartCoroutine(BaseStackedMajorFeatureModule::executeOnReevaluationReelsStoppedCallback());
}

} // namespace casino
