/*
 * Keeps a set of held symbol names and carries it through the spins. The game's start data fills
 * the set and lights the meter. As a reel ends, the rollback gate caches the spin's accumulation
 * outcome, and the landing routine starts the celebrations and adds the names. The stop routine
 * waits for those celebrations, flies the symbols to their slots one by one and, on a bonus
 * outcome, sets the bet override and plays the closing celebration. Symbol setup strips subsymbols
 * that are in the set, and the end of the bonus empties it.
 */
#include "slots/modules/collections/CumulativeBonusModule.h"

#include "bonus/BonusGameManager.h"
#include "core/animation/CommonAnimation.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(CumulativeBonusModule, SlotModule);

// Only the settings are registered. The held set, the counters, the cached outcome and the loaded
// flag are runtime state and stay out.
void CumulativeBonusModule::describe(Description<CumulativeBonusModule>& type)
{
    using Module = CumulativeBonusModule;
    type.field("cumulativeSymbolAnimators", &Module::cumulativeSymbolAnimators)
        .field("TIME_MOVE_BN_SYMBOL", &Module::TIME_MOVE_BN_SYMBOL)
        .field("CUMULATIVE_SYMBOL_ON_ANIM_NAME", &Module::CUMULATIVE_SYMBOL_ON_ANIM_NAME)
        .field("CUMULATIVE_SYMBOL_ON_ANIM_LENGTH", &Module::CUMULATIVE_SYMBOL_ON_ANIM_LENGTH)
        .field("CUMULATIVE_SYMBOL_OFF_ANIM_NAME", &Module::CUMULATIVE_SYMBOL_OFF_ANIM_NAME)
        .field("CUMULATIVE_SYMBOL_ON_STILL_ANIM_NAME", &Module::CUMULATIVE_SYMBOL_ON_STILL_ANIM_NAME)
        .field("symbolScaleDownSize", &Module::symbolScaleDownSize)
        .field("TIME_SCALE_BN_SYMBOL", &Module::TIME_SCALE_BN_SYMBOL)
        .field("bonusAcquiredCelebrationAnimator", &Module::bonusAcquiredCelebrationAnimator)
        .field("BONUS_ACQUIRED_CELEBRATION_ON_ANIM_NAME", &Module::BONUS_ACQUIRED_CELEBRATION_ON_ANIM_NAME)
        .field("BONUS_ACQUIRED_CELEBRATION_OFF_ANIM_NAME", &Module::BONUS_ACQUIRED_CELEBRATION_OFF_ANIM_NAME)
        .field("BONUS_ACQUIRED_CELEBRATION_SHOW_TIME", &Module::BONUS_ACQUIRED_CELEBRATION_SHOW_TIME)
        .field(
            "DELAY_BETWEEN_MOVING_BONUS_SYMBOLS_TO_ACUM_AREA", &Module::DELAY_BETWEEN_MOVING_BONUS_SYMBOLS_TO_ACUM_AREA)
        .field("shouldMutateToFlyingSymbol", &Module::shouldMutateToFlyingSymbol)
        .field("flyingSymbolPostFix", &Module::flyingSymbolPostFix)
        .field("allBonusRevealedAudioList", &Module::allBonusRevealedAudioList);
}

// Shows the held slots again whenever the object is enabled. Before the start data has arrived the
// set says nothing yet, hence the flag.
void CumulativeBonusModule::onEnable()
{
    SlotModule::onEnable();
    if (isCumulativeDataLoaded)
        updateCurrentlyAcquiredBonusSymbols();
}

// Only the last character counts. With five animators, a name ending in 3 gives index 2, one
// ending in 7 gives none, one ending in 12 gives index 1 and one ending in 10 gives none.
std::optional<int> CumulativeBonusModule::slotIndexOf(const std::string& name) const
{
    if (name.empty() || name.back() < '1' || name.back() > '9')
        return std::nullopt;
    const int index = name.back() - '1';
    if (index >= cumulativeSymbolAnimators.count())
        return std::nullopt;
    return index;
}

bool CumulativeBonusModule::needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    return static_cast<bool>(reelSetDataJson);
}

void CumulativeBonusModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    for (const std::string& held : reelSetDataJson->getStringArray(BONUS_SYMBOLS_DATA_KEY))
        collectedBonusSymbols.insert(held);
    updateCurrentlyAcquiredBonusSymbols();
    // Taken from the set rather than the array, so a name sent twice counts once. With two held,
    // the next arrival plays the collect sound numbered 3.
    numBonusSymbolsAcquired = static_cast<int>(collectedBonusSymbols.size());
    isCumulativeDataLoaded = true;
}

// Touches held slots only and never switches one off, so it can be called at any time. Names
// without a slot and empty animator entries are passed over.
void CumulativeBonusModule::updateCurrentlyAcquiredBonusSymbols()
{
    for (const std::string& held : collectedBonusSymbols) {
        if (const auto slot = slotIndexOf(held); slot && cumulativeSymbolAnimators[*slot])
            cumulativeSymbolAnimators[*slot]->play(CUMULATIVE_SYMBOL_ON_STILL_ANIM_NAME);
    }
}

// The first reevaluation of the accumulation type wins; a spin without one gives null, which
// callers treat as nothing landing.
Shared<SlotOutcome> CumulativeBonusModule::getBonusSymbolAccumulationOutcome()
{
    if (!reelGame->outcome)
        return nullptr;
    for (const Shared<SlotOutcome>& reevaluation : reelGame->outcome->getReevaluationsAsSlotOutcomes()) {
        if (reevaluation->getType() == BONUS_SYMBOL_ACCUMULATION_TYPE_KEY)
            return reevaluation;
    }
    return nullptr;
}

// Reads the cached outcome, so the rollback gate must have run for this spin. Without an outcome
// the map is empty, and callers can search or loop over it unchecked.
AnticipationSymbols CumulativeBonusModule::getCumulativeBonusSymbolInformationThisSpin()
{
    return bonusSymbolAccumulationOutcome ? bonusSymbolAccumulationOutcome->getAnticipationSymbols()
                                          : AnticipationSymbols();
}

std::string CumulativeBonusModule::targetNameOn(const SlotReel& reel, const AnticipationSymbols& landing) const
{
    return reel.getReplacedSymbolName(landing.valueOr(reel.reelID));
}

// Walks from the shown symbol down its subsymbols and returns the outermost match, which may be
// the shown symbol itself.
Shared<SlotSymbol> CumulativeBonusModule::findWithName(const Shared<SlotSymbol>& shown, const std::string& serverName)
{
    for (Shared<SlotSymbol> step = shown; step; step = step->subsymbol) {
        if (step->serverName() == serverName)
            return step;
    }
    return nullptr;
}

bool CumulativeBonusModule::needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel)
{
    // Refreshed for each reel that ends, before the landing routine, the stop routine and the bet
    // override read it. Without this they would work from an earlier spin's outcome.
    bonusSymbolAccumulationOutcome = getBonusSymbolAccumulationOutcome();
    return getCumulativeBonusSymbolInformationThisSpin().contains(reel->reelID);
}

Routine CumulativeBonusModule::executeOnReelEndRollback(Shared<SlotReel> reel)
{
    const std::string target = targetNameOn(*reel, getCumulativeBonusSymbolInformationThisSpin());
    const List<Shared<SlotSymbol>> shown = reel->visibleSymbols;
    for (const Shared<SlotSymbol>& symbol : shown) {
        const Shared<SlotSymbol> found = findWithName(symbol, target);
        if (!found)
            continue;
        // Counted before the animation starts, so that a callback that comes at once still brings
        // the counter back to zero.
        ++anticipationAnimationsPlaying;
        found->animateAnticipation({this, &CumulativeBonusModule::onAnticipationAnimationDone});
        // The name goes in before the fanfare is chosen, so with two held a new symbol plays
        // number 3. A name already held leaves the size, and so the number, unchanged.
        collectedBonusSymbols.insert(found->serverName());
        const std::string fanfare = BONUS_SYMBOL_INIT_SOUND_PREFIX_KEY + std::to_string(collectedBonusSymbols.size());
        Audio::play(Audio::soundMap(fanfare), 1);
    }
    // Nothing here yields: the work is done during the call and the caller has nothing to wait
    // for. The wait for the celebrations is in the stop routine.
    return {};
}

void CumulativeBonusModule::onAnticipationAnimationDone(Shared<SlotSymbol> symbol)
{
    --anticipationAnimationsPlaying;
}

Routine CumulativeBonusModule::executeOnReelsStoppedCallback()
{
    // A symbol must not be flown off while it still celebrates, so this checks each frame until
    // every started animation has reported back.
    while (anticipationAnimationsPlaying > 0)
        co_yield nextFrame;
    const AnticipationSymbols landing = getCumulativeBonusSymbolInformationThisSpin();
    for (const auto& [reelID, name] : landing) {
        // Reel IDs count from 1 and the engine's reels from 0, so ID 5 is fetched as 4.
        const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelID - 1);
        if (!reel)
            continue;
        const std::string target = targetNameOn(*reel, landing);
        bool isFound = false;
        // A copy, since the loop waits during each flight and changes symbols as it goes.
        const List<Shared<SlotSymbol>> shown = reel->visibleSymbols;
        for (int index = 0; index < shown.count(); ++index) {
            const Shared<SlotSymbol> found = findWithName(shown[index], target);
            if (!found)
                continue;
            isFound = true;
            co_yield StartCoroutine(moveSymbolToAccumulationArea(found, target));
            // The carrier keeps its place on the reel, without the symbol that has flown off it. A symbol that
            // flew itself has no carrier to change.
            const std::string carrier = SlotSymbol::getNameWithoutSubsymbolFromName(shown[index]->name);
            if (carrier != shown[index]->name)
                shown[index]->mutateTo(carrier, {}, true, false);
        }
        if (!isFound)
            logWarning("Couldn't find " + target + " in reel " + std::to_string(reelID));
    }

    const Shared<SlotOutcome> played = reelGame->outcome;
    if (!played || !played->isBonus())
        co_return;
    if (const auto baseGame = reelGame.as<SlotBaseGame>())
        baseGame->isBonusOutcomePlayed = true;
    if (bonusSymbolAccumulationOutcome) {
        if (const auto manager = BonusGameManager::instance())
            manager->betMultiplierOverride = bonusSymbolAccumulationOutcome->getBetMultiplierOverride();
    }
    if (bonusAcquiredCelebrationAnimator)
        co_yield StartCoroutine(playBonusAcquiredAnimations());
    // Restarts the numbering of the collect sounds. The held names stay until the bonus has ended.
    numBonusSymbolsAcquired = 0;
}

Routine CumulativeBonusModule::moveSymbolToAccumulationArea(Shared<SlotSymbol> symbol, std::string bonusSymbolName)
{
    const std::optional<int> slot = slotIndexOf(bonusSymbolName);
    if (!slot) {
        logWarning("Not enough cumulativeSymbolAnimators defined for " + symbol->name);
        co_return;
    }
    // Read before the change to the flying form, which may bring another animator; the one fetched
    // afterwards is the one that flies.
    const Vec3 start = symbol->animator()->transform()->position();
    if (shouldMutateToFlyingSymbol)
        symbol->mutateTo(symbol->name + flyingSymbolPostFix, {}, true, false);
    const Ref<SceneObject> flying = symbol->animator()->sceneObject();
    CommonSceneObject::setLayerRecursively(flying, Layers::ID_SLOT_OVERLAY);

    const Ref<Animator> meterSlot = cumulativeSymbolAnimators[*slot];
    Vec3 target = meterSlot->transform()->position();
    // One unit off the slot's depth, then the symbol's own offset scaled like its art. A slot at
    // (4, 6, 10), a scale of 0.5 on each axis and an offset of (0, 2, 0) give (4, 7, 9).
    target.z -= 1;
    if (const Shared<SymbolInfo> info = symbol->info())
        target += info->positioning * symbolScaleDownSize;
    // Takes the final depth at once, so the flight changes only x and y.
    flying->transform()->setPosition({start.x, start.y, target.z});
    Audio::play(Audio::soundMap(BONUS_SYMBOL_FLY_TO_COLLECT_SOUND_KEY));

    // Not waited for: only the move holds the routine, and a longer scale time would run on past
    // the arrival.
    Tween::scaleTo(flying, symbolScaleDownSize, {.time = TIME_SCALE_BN_SYMBOL, .ease = Ease::OutExpo, .local = true});
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(flying, target, {.time = TIME_MOVE_BN_SYMBOL, .ease = Ease::OutExpo}));
    // Started without waiting, so the next symbol can leave after the short delay while this slot
    // is still lighting up.
    StartCoroutine(playCumulativeSymbolAcquiredAnim(meterSlot, symbol));
    co_yield RuxoWaitForSeconds(DELAY_BETWEEN_MOVING_BONUS_SYMBOLS_TO_ACUM_AREA);
}

// Runs on after its starter has moved on, so it takes the slot and the symbol by value to keep its
// own references.
Routine CumulativeBonusModule::playCumulativeSymbolAcquiredAnim(Ref<Animator> slot, Shared<SlotSymbol> symbol)
{
    ++numBonusSymbolsAcquired;
    Audio::play(Audio::soundMap(BONUS_SYMBOL_COLLECT_SOUND_PREFIX_KEY + std::to_string(numBonusSymbolsAcquired)));
    const auto raise = [&symbol] {
        if (const Ref<SymbolAnimator> animator = symbol->animator()) {
            Vec3 position = animator->transform()->localPosition();
            position.z = 5;
            animator->transform()->setLocalPosition(position);
        }
    };
    // A length of 0 waits for the animation itself. Any other value is a fixed time: 0.8 waits 0.1
    // before the depth change and 0.7 after it.
    if (CUMULATIVE_SYMBOL_ON_ANIM_LENGTH == 0) {
        logWarning("CUMULATIVE_SYMBOL_ON_ANIM_LENGTH was 0!");
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(slot, CUMULATIVE_SYMBOL_ON_ANIM_NAME));
        raise();
    } else {
        slot->play(CUMULATIVE_SYMBOL_ON_ANIM_NAME);
        co_yield RuxoWaitForSeconds(0.1f);
        raise();
        co_yield RuxoWaitForSeconds(CUMULATIVE_SYMBOL_ON_ANIM_LENGTH - 0.1f);
    }
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(slot, CUMULATIVE_SYMBOL_ON_STILL_ANIM_NAME));
    // Undoes the overlay layer of the flight. This comes before the clean-up, after which the
    // animator may no longer be there.
    if (const Ref<SymbolAnimator> animator = symbol->animator())
        CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS);
    symbol->cleanUp();
    // One that flew from the reel itself, rather than off a carrier, would leave its cell empty: it shows there again.
    if (symbol->reel && symbol->reel->visibleSymbols.contains(symbol))
        symbol->refreshSymbol(0, true);
}

bool CumulativeBonusModule::needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    const std::string subsymbol = symbol->subsymbolName();
    return !subsymbol.empty() && collectedBonusSymbols.contains(subsymbol);
}

// A symbol already held appears as its plain carrier. The debug name is saved and put back around
// the change, which may replace it.
void CumulativeBonusModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    const std::string debugName = symbol->debugName;
    symbol->mutateTo(SlotSymbol::getNameWithoutSubsymbolFromName(symbol->name), {}, true, false);
    symbol->debugName = debugName;
    symbol->debug = "Mutated " + debugName;
}

Routine CumulativeBonusModule::executeOnBonusGameEnded()
{
    // From here symbols keep their subsymbols at setup again, and the next one to land plays
    // fanfare number 1.
    collectedBonusSymbols.clear();
    return {};
}

// Uses the animator unchecked; the stop routine calls this only when one is set. The show time
// starts after the sounds have finished, so it adds to their length.
Routine CumulativeBonusModule::playBonusAcquiredAnimations()
{
    bonusAcquiredCelebrationAnimator->play(BONUS_ACQUIRED_CELEBRATION_ON_ANIM_NAME);
    co_yield StartCoroutine(AudioListController::playListOfAudioInformation(allBonusRevealedAudioList));
    co_yield RuxoWaitForSeconds(BONUS_ACQUIRED_CELEBRATION_SHOW_TIME);
    bonusAcquiredCelebrationAnimator->play(BONUS_ACQUIRED_CELEBRATION_OFF_ANIM_NAME);
}

} // namespace casino
