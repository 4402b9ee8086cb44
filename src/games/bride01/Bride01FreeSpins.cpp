/*
 * Runs free spins in which a trigger symbol on a wild reel turns that reel wild and keeps it so
 * for later spins. When the reels stop, doTWExpands plays the triggers, expands newly hit reels
 * side by side and makes standing wild reels wild again; only then does the base class's stop
 * callback run. hasTW remembers the wild reels and isTransforming the expansions under way, both
 * indexed by reelID. Sounds and some animations depend on the game key, as several games share
 * this code.
 */
#include "games/bride01/Bride01FreeSpins.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Bride01FreeSpins, LayeredSlotFreeSpinGame);

void Bride01FreeSpins::describe(Description<Bride01FreeSpins>& type)
{
    type.field("wildExpands", &Bride01FreeSpins::wildExpands)
        .field("wildOverlays", &Bride01FreeSpins::wildOverlays)
        .field("reelsAnim", &Bride01FreeSpins::reelsAnim)
        .field("wildExpandAnimTime", &Bride01FreeSpins::wildExpandAnimTime)
        .field("wildExpandAndOverlayAreTheSame", &Bride01FreeSpins::wildExpandAndOverlayAreTheSame);
}

bool Bride01FreeSpins::isPlaying(const char* key)
{
    return containsText(GameState::gameKey(), key);
}

bool Bride01FreeSpins::isWildReel(const Shared<SlotReel>& reel)
{
    // Goes by reelID alone, so the layer plays no part here.
    return reel->reelID == 1 || reel->reelID == NUMBER_OF_REELS - 1;
}

bool Bride01FreeSpins::isWild(const Shared<SlotReel>& reel) const
{
    // An ID with no slot in hasTW counts as not wild instead of being read out of range.
    return hasTW.hasIndex(reel->reelID) && hasTW[reel->reelID];
}

Shared<SlotSymbol> Bride01FreeSpins::firstTrigger(const Shared<SlotReel>& reel)
{
    // The first match in list order wins, and null means the reel has no trigger in view.
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->serverName() == TRIGGER_SYMBOL)
            return symbol;
    }
    return nullptr;
}

void Bride01FreeSpins::changeToWilds(const Shared<SlotReel>& reel, bool skipAnimation)
{
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        // Cells that are already wild are left alone, so a repeated call changes only the others.
        if (symbol->name != WILD_SYMBOL)
            symbol->mutateTo(WILD_SYMBOL, {}, true, skipAnimation, false);
    }
}

void Bride01FreeSpins::setShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

void Bride01FreeSpins::initFreespins()
{
    LayeredSlotFreeSpinGame::initFreespins();
    mutationManager->isLingering = true;
    if (isPlaying("gravenna03") && reelsAnim)
        reelsAnim->play(REEL_DROP_STATE);
    if (isPlaying("downton01"))
        Audio::play(DOWNTON01_INTRO_VO);
}

Routine Bride01FreeSpins::prespin()
{
    // A reel that is wild since an earlier spin spins under its standing overlay.
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        // setShown checks the scene object but not the overlay that owns it, so the overlay is
        // tested before it is used.
        if (isWild(reel) && wildOverlays.hasIndex(reel->reelID) && wildOverlays[reel->reelID])
            setShown(wildOverlays[reel->reelID]->sceneObject(), true);
    }
    co_yield StartCoroutine(LayeredSlotFreeSpinGame::prespin());
}

void Bride01FreeSpins::reelsStoppedCallback()
{
    // This override only starts the routine. The base callback follows at the routine's end, which
    // holds the game until the expansions are done.
    StartCoroutine(reelsStoppedCoroutine());
}

Routine Bride01FreeSpins::reelsStoppedCoroutine()
{
    co_yield StartCoroutine(doTWExpands());
    LayeredSlotFreeSpinGame::reelsStoppedCallback();
}

void Bride01FreeSpins::gameEnded()
{
    if (isPlaying("bride01"))
        Audio::play(SUMMARY_VO_SOUND, 1, 0, SUMMARY_VO_SOUND_DELAY);
    else if (isPlaying("downton01"))
        Audio::play(DOWNTON01_SUMMARY_VO_SOUND, 1, 0, SUMMARY_VO_SOUND_DELAY);
    LayeredSlotFreeSpinGame::gameEnded();
}

void Bride01FreeSpins::onSpecificReelStopping(const Shared<SlotReel>& reel)
{
    // The base class goes first, so the sound settings made below are the ones that stand.
    LayeredSlotFreeSpinGame::onSpecificReelStopping(reel);
    if (reel->layer == MEGA_SYMBOL_LAYER) {
        // The whole layer is silenced first. Only the reel with MEGA_SYMBOL_REEL_ID can get its
        // sound back, and only if at least one symbol it lands on is not blank, so the layer makes
        // at most one landing sound.
        reel->shouldPlayReelStopSound = false;
        if (reel->reelID == MEGA_SYMBOL_REEL_ID) {
            if (isPlaying("bride01"))
                reel->reelStopSoundOverride = MEGA_SYMBOL_LAND_SOUND;
            else if (isPlaying("downton01"))
                reel->reelStopSoundOverride = DOWNTON01_MEGA_SYMBOL_LAND_SOUND;
            else
                reel->reelStopSoundOverride = Audio::tryConvertSoundKeyToMappedValue(MEGA_SYMBOL_LAND_SOUNDMAP);
            const List<std::string> landing = reel->getFinalReelStopsSymbolNames();
            if (std::ranges::any_of(landing, [](const std::string& name) { return name != BLANK_SYMBOL; }))
                reel->shouldPlayReelStopSound = true;
        }
    }
    // A wild reel stops silently.
    if (isWild(reel))
        reel->shouldPlayReelStopSound = false;
}

Routine Bride01FreeSpins::handleSpecificReelStop(Shared<SlotReel> reel)
{
    co_yield StartCoroutine(LayeredSlotFreeSpinGame::handleSpecificReelStop(reel));

    // On layer 0 the cue belongs to the wild reels; on other layers only reel 6 gives it.
    const bool isCueReel = (reel->layer == 0 && isWildReel(reel)) || (reel->layer != 0 && reel->reelID == 6);
    if (isPlaying("downton01") && !isWild(reel) && isCueReel) {
        if (const Shared<SlotSymbol> trigger = firstTrigger(reel)) {
            trigger->animateAnticipation();
            Audio::play(DOWNTON01_WILD_INIT_SOUND);
            if (Audio::canSoundBeMapped(WILD_INIT_SOUNDMAP))
                Audio::tryToPlaySoundMap(WILD_INIT_SOUNDMAP);
        }
    }

    // A mega symbol that stopped partly off the reels falls apart into single cells; only the first one.
    if (reel->layer == MEGA_SYMBOL_LAYER && reel->reelID == MEGA_SYMBOL_REEL_ID) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol->isMegaSymbolPart() && !symbol->isWhollyOnScreen() && symbol->canBeSplit()) {
                symbol->splitSymbol();
                break;
            }
        }
    }
    co_yield nextFrame;
}

Routine Bride01FreeSpins::playTWSYmbolAnimations()
{
    bool hasTrigger = false;
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        // Reels that are already wild are passed over, so a trigger landing there causes neither
        // an animation nor a wait.
        if (!isWildReel(reel) || isWild(reel))
            continue;
        if (const Shared<SlotSymbol> trigger = firstTrigger(reel)) {
            hasTrigger = true;
            if (isPlaying("bride01"))
                trigger->animateAnticipation();
        }
    }
    // A spin with no new trigger goes on without delay.
    if (!hasTrigger)
        co_return;
    // One wait covers the triggers of all reels, since they animate together. It applies in every
    // game, although only bride01 animates them here.
    if (const Shared<SymbolInfo> info = findSymbolInfo(TRIGGER_SYMBOL, false))
        co_yield RuxoWaitForSeconds(info->customAnimationDurationOverride);
    else
        logWarning("TW symbol is not defined.");
}

Routine Bride01FreeSpins::doTWExpands()
{
    co_yield StartCoroutine(playTWSYmbolAnimations());
    bool playedOnce = false;
    const auto reels = engine->getReelArray();
    for (const Shared<SlotReel>& reel : reels) {
        if (!isWildReel(reel))
            continue;
        if (isWild(reel)) {
            // The reel has landed new symbols under its overlay, so they become wild again, this
            // time without animation.
            changeToWilds(reel, true);
        } else if (firstTrigger(reel)) {
            // Not waited for here, so the reels expand at the same time. Only the first one
            // started carries the sound, which would otherwise play once per reel.
            StartCoroutine(expandWildOn(reel, !playedOnce));
            playedOnce = true;
        }
    }
    // Holds until the last expansion has lowered its flag. expandWildOn raises that flag before
    // its first wait.
    while (std::ranges::any_of(isTransforming, [](bool transforming) { return transforming; }))
        co_yield nextFrame;
}

Routine Bride01FreeSpins::expandWildOn(Shared<SlotReel> reel, bool withSound)
{
    const int id = reel->reelID;
    if (!hasTW.hasIndex(id))
        co_return;
    isTransforming[id] = true;
    // Set at the start and not cleared at the end: from here on isWild is true for this reel,
    // which silences its stops and brings up its overlay in prespin.
    hasTW[id] = true;
    setShown(wildExpands[id], true);
    if (withSound) {
        if (isPlaying("bride01"))
            Audio::play(WILD_INIT_SOUND);
        else if (isPlaying("downton01"))
            Audio::play(DOWNTON01_WILD_EXPAND_SOUND);
        else
            Audio::tryToPlaySoundMap(WILD_EXPAND_SOUND);
    }
    co_yield RuxoWaitForSeconds(wildExpandAnimTime);
    // bride01 has a sound at each end of the expansion, WILD_INIT_SOUND at the start and this one
    // after wildExpandAnimTime; the other games play theirs at the start only.
    if (isPlaying("bride01"))
        Audio::play(WILD_EXPAND_SOUND);
    // If one object serves as both, it simply stays shown; otherwise the overlay takes over from
    // the expansion.
    if (!wildExpandAndOverlayAreTheSame) {
        setShown(wildExpands[id], false);
        if (wildOverlays[id])
            setShown(wildOverlays[id]->sceneObject(), true);
    }
    changeToWilds(reel, false);
    // Lowered last, because this releases the loop in doTWExpands and the symbols must have been
    // changed by then.
    isTransforming[id] = false;
}

} // namespace casino
