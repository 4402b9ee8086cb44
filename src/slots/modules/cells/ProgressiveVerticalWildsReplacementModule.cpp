/*
 * Runs a feature that builds up over a game: trigger symbols light markers beside a reel, and a
 * reel named by the server gets a wild overlay. The callback check stores the matching mutation in
 * featureMutation, and the callback then plays it in order: triggers first, overlays second, and,
 * if configured, the symbols under the overlays last. Sparkle and overlay coroutines run side by
 * side for several reels, so progress is tracked in lists indexed by reel. Those lists are sized
 * at game start, which therefore has to run before a spin is handled. The mutation is dropped
 * before each spin, while marker counts and covered reels carry over.
 */
#include "slots/modules/cells/ProgressiveVerticalWildsReplacementModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveVerticalWildsReplacementModule, SlotModule);

namespace {
// The mutation type that the reels-stopped check looks for; it has to match the type in the spin
// data exactly.
constexpr const char* VERTICAL_WILDS_TYPE = "progressive_vertical_wilds";
} // namespace

void ProgressiveVerticalWildsReplacementModule::describe(Description<ProgressiveVerticalWildsReplacementModule>& type)
{
    using Module = ProgressiveVerticalWildsReplacementModule;
    // Only configuration is listed here. The per-reel lists, the mutation and the overlay count
    // are runtime state, set up at game start or changed during spins.
    type.field("reelTriggerEndPositions", &Module::reelTriggerEndPositions)
        .field("sparkleTrail", &Module::sparkleTrail)
        .field("wildExpands", &Module::wildExpands)
        .field("wildExpandsSoundKeys", &Module::wildExpandsSoundKeys)
        .field("TRIGGER_ANIM_NAME", &Module::TRIGGER_ANIM_NAME)
        .field("TRIGGER_CELEBRATE_ANIM_NAME", &Module::TRIGGER_CELEBRATE_ANIM_NAME)
        .field("TRIGGER_CELEBRATE_AUDIO", &Module::TRIGGER_CELEBRATE_AUDIO)
        .field("TRIGGER_CELEBRATE_AUDIO_DELAY", &Module::TRIGGER_CELEBRATE_AUDIO_DELAY)
        .field("TRIGGER_CELEBRATE_ANIM_DURATION", &Module::TRIGGER_CELEBRATE_ANIM_DURATION)
        .field("WILD_OVERLAY_ANIM_NAME", &Module::WILD_OVERLAY_ANIM_NAME)
        .field("TRIGGER_SYMBOL_ID", &Module::TRIGGER_SYMBOL_ID)
        .field("MUTATED_SYMBOL_ID", &Module::MUTATED_SYMBOL_ID)
        .field("prePlaceEffectAnimationInfo", &Module::prePlaceEffectAnimationInfo)
        .field("TRAIL_MOVE_TIME", &Module::TRAIL_MOVE_TIME)
        .field("TW_ANIM_DURATION", &Module::TW_ANIM_DURATION)
        .field("FS_COUNTER_ANIM_DURATION", &Module::FS_COUNTER_ANIM_DURATION)
        .field("REVEAL_VERTICAL_WILD_VO_KEY", &Module::REVEAL_VERTICAL_WILD_VO_KEY)
        .field("REVEAL_VERTICAL_WILD_VO_DELAY", &Module::REVEAL_VERTICAL_WILD_VO_DELAY)
        .field("TRIGGER_SYMBOL_REEL_EFFECT_FINAL_SOUND_KEY", &Module::TRIGGER_SYMBOL_REEL_EFFECT_FINAL_SOUND_KEY)
        .field("mutateSymbolsUnderExpandedReel", &Module::mutateSymbolsUnderExpandedReel)
        .field("onlyPlayAnticipationSoundOnce", &Module::onlyPlayAnticipationSoundOnce);
}

void ProgressiveVerticalWildsReplacementModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    // One entry per reel of the engine. Later code tests reel numbers from the server with
    // hasIndex on these lists, so their length is also the range check: with five reels, 0 to 4
    // pass and 5 is logged and skipped.
    const int reels = reelGame->engine->getReelArray().count();
    reelTriggerCount = List<int>(reels, 0);
    isTransforming = List<bool>(reels, false);
    reelHasTransformed = List<bool>(reels, false);
}

bool ProgressiveVerticalWildsReplacementModule::needsToExecuteOnPlayAnticipationSound(int stoppedReel,
    const AnticipationSymbols& anticipationSymbols, int bonusHits, bool bonusHit, bool scatterHit, bool twHIT,
    int layer)
{
    // The first reel, number 0, gets no sound from here. The flag is what limits the sound to one
    // reel per spin when onlyPlayAnticipationSoundOnce is set.
    return stoppedReel >= 1 && needsToPlayAnticipationSound;
}

Routine ProgressiveVerticalWildsReplacementModule::executeOnPlayAnticipationSound(int stoppedReel,
    AnticipationSymbols anticipationSymbols, int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer)
{
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(stoppedReel)) {
        // Matches any name that contains the id, so with the default "TR" a symbol called "TR2"
        // counts too. The trail step in the stopped callback compares whole names instead.
        if (symbol->serverName().find(TRIGGER_SYMBOL_ID) == std::string::npos)
            continue;
        Audio::tryToPlaySoundMap(TRIGGER_SYMBOL_SOUND_KEY);
        // Silences the reels that stop later in this spin; executeOnPreSpin raises the flag again.
        if (onlyPlayAnticipationSoundOnce)
            needsToPlayAnticipationSound = false;
        // One trigger is enough, so a reel with two of them still starts the sound once.
        break;
    }
    co_yield nextFrame;
}

Routine ProgressiveVerticalWildsReplacementModule::executeOnPreSpin()
{
    // Without this reset, the check for the stopped callback would still find the last spin's
    // mutation and report work on a spin that has none.
    featureMutation = nullptr;
    needsToPlayAnticipationSound = true;
    co_return;
}

// This check has a side effect that the callback depends on: it stores the mutation to play. The
// first entry with the right type that is also a StandardMutation wins, and later ones are
// ignored.
bool ProgressiveVerticalWildsReplacementModule::needsToExecuteOnReelsStoppedCallback()
{
    for (const auto& entry : reelGame->mutationManager->mutations) {
        if (entry->type == VERTICAL_WILDS_TYPE && entry.as<StandardMutation>()) {
            featureMutation = entry.as<StandardMutation>();
            return true;
        }
    }
    return static_cast<bool>(featureMutation);
}

Routine ProgressiveVerticalWildsReplacementModule::executeOnReelsStoppedCallback()
{
    if (!featureMutation) {
        logError("Trying to execute module on invalid data.");
        co_return;
    }
    if (!featureMutation->featureReels.empty()) {
        // featureReels and mutatedSymbols are parallel lists: entry i gives the reel and the
        // symbol name to look for on it. An entry without a partner, or with an unknown reel, is
        // logged and skipped while the rest still play.
        for (int i = 0; i < featureMutation->featureReels.count(); ++i) {
            const int reel = featureMutation->featureReels[i];
            if (!featureMutation->mutatedSymbols.hasIndex(i) || !reelTriggerCount.hasIndex(reel)) {
                logError("ProgressiveVerticalWildsReplacementModule - trigger " + std::to_string(i) + " names reel "
                    + std::to_string(reel) + ", which the machine does not have.");
                continue;
            }
            for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reel)) {
                // The trail object acts as a switch: when it is not assigned, no trigger animates
                // and no marker lights up.
                if (sparkleTrail && symbol->serverName() == featureMutation->mutatedSymbols[i])
                    StartCoroutine(showSparkleTrail(reel, symbol));
            }
        }
        // The trail coroutines are not awaited; this fixed pause covers them instead. With the
        // defaults it lasts 1 + 0.5 + 0.7 = 2.2 seconds, so a longer marker animation can still be
        // playing when the overlays start.
        co_yield RuxoWaitForSeconds(TW_ANIM_DURATION + TRAIL_MOVE_TIME + FS_COUNTER_ANIM_DURATION);
    }

    if (!featureMutation->reelsToMutate.empty()) {
        if (featureMutation->mutateToSymbol.empty()) {
            logError(std::string("Cannot convert reel to a wild overlay. Check if the mutation data for type: \"")
                + VERTICAL_WILDS_TYPE + "\" contains the key \"to_symbol\"");
        } else {
            for (const int reel : featureMutation->reelsToMutate) {
                // Both lists must know the reel, because hasOverlayShowing and expandWildOn index
                // them without a further check.
                if (!isTransforming.hasIndex(reel) || !wildExpands.sceneObjectArrays.hasIndex(reel)) {
                    logError("ProgressiveVerticalWildsReplacementModule - there is no wild overlay for reel "
                        + std::to_string(reel));
                    continue;
                }
                // A reel covered on an earlier spin keeps its overlay, so its animation and sounds
                // are not repeated when the server names it again.
                if (hasOverlayShowing(reel))
                    continue;
                // Has to be set before the coroutine starts, since expandWildOn clears it at its
                // end; the other way round, the flag could stay set and the wait below would not
                // finish.
                isTransforming[reel] = true;
                StartCoroutine(expandWildOn(reel));
            }
            // The reels expand in parallel, and the callback holds the game until the slowest has
            // cleared its flag.
            while (isTransforming.contains(true))
                co_yield nextFrame;
        }
    }

    if (!mutateSymbolsUnderExpandedReel)
        co_return;
    // Goes over all reels covered so far, not just this spin's, because each spin brings new
    // symbols under an overlay that stays.
    for (int reel = 0; reel < reelHasTransformed.count(); ++reel) {
        const Shared<SlotReel> slotReel = ReelHelpers::reelAt(reelGame, reel);
        if (!reelHasTransformed[reel] || !slotReel || slotReel->visibleSymbols.empty())
            continue;
        // Builds the name of one symbol as long as the visible part of the reel, so changing the
        // first visible symbol is enough to cover it.
        const std::string name =
            SlotSymbol::constructNameFromDimensions(MUTATED_SYMBOL_ID, 1, slotReel->visibleSymbols.count(), 1, 1);
        if (!reelGame->findSymbolInfo(name)) {
            logError("ProgressiveVerticalWildsReplacementModule has no " + name + " sybols in its symbol templates.");
            continue;
        }
        // A symbol that already has the name is left alone, which avoids replaying its change.
        if (slotReel->visibleSymbols.front()->name != name)
            ReelHelpers::mutateWithEffects(slotReel->visibleSymbols.front(), name);
    }
}

Routine ProgressiveVerticalWildsReplacementModule::showSparkleTrail(int reel, Shared<SlotSymbol> symbol)
{
    // The callback puts the symbol back on the normal reel layer, undoing the raise below when the
    // animation is done.
    symbol->animateOutcome({this, &ProgressiveVerticalWildsReplacementModule::twSymbolAnimationDone});
    if (const Ref<SceneObject> cell = symbol->sceneObject())
        CommonSceneObject::setLayerRecursively(cell, Layers::ID_SLOT_REELS_OVERLAY);

    if (!reelTriggerEndPositions.sceneObjectArrays.hasIndex(reel)) {
        logError("ProgressiveVerticalWildsReplacementModule - reel " + std::to_string(reel) + " has no markers");
        co_return;
    }
    // Triggers that land together on a reel take its next markers one each, so the marker is claimed before its
    // animation is waited for. The server counts no further than the reel has markers, and neither do we.
    const int lit = reelTriggerCount[reel];
    // Once all markers of the reel are lit, further triggers still animate but light nothing and
    // leave the count as it is.
    if (!reelTriggerEndPositions[reel].hasIndex(lit))
        co_return;
    ++reelTriggerCount[reel];
    const Ref<SceneObject> marker = reelTriggerEndPositions[reel][lit];
    // Index 2 is the third marker of a reel, which has its own sound. The first two share another,
    // which is skipped while already playing so that triggers landing together do not stack it.
    if (lit == 2)
        Audio::tryToPlaySoundMap(TRIGGER_SYMBOL_REEL_EFFECT_FINAL_SOUND_KEY);
    else if (!Audio::isPlaying(Audio::tryConvertSoundKeyToMappedValue(TRIGGER_SYMBOL_REEL_EFFECT_SOUND_KEY)))
        Audio::tryToPlaySoundMap(TRIGGER_SYMBOL_REEL_EFFECT_SOUND_KEY);
    if (marker) {
        // The marker stays on after its animation, so the progress of the reel remains visible on
        // later spins.
        marker->setActive(true);
        const Ref<Animator> animator = marker->component<Animator>();
        if (animator && !TRIGGER_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, TRIGGER_ANIM_NAME));
    }
}

void ProgressiveVerticalWildsReplacementModule::twSymbolAnimationDone(Shared<SlotSymbol> symbol)
{
    if (const Ref<SceneObject> cell = symbol->sceneObject())
        CommonSceneObject::setLayerRecursively(cell, Layers::ID_SLOT_REELS);
}

Routine ProgressiveVerticalWildsReplacementModule::expandWildOn(int reel)
{
    // An empty animation name skips the whole celebration, including its sound and its pause.
    if (!TRIGGER_CELEBRATE_ANIM_NAME.empty()) {
        if (reelTriggerEndPositions.sceneObjectArrays.hasIndex(reel)) {
            for (const Ref<SceneObject>& marker : reelTriggerEndPositions[reel]) {
                if (const Ref<Animator> animator = marker ? marker->component<Animator>() : nullptr)
                    animator->play(TRIGGER_CELEBRATE_ANIM_NAME);
            }
        }
        Audio::playSoundMapOrSoundKeyWithDelay(TRIGGER_CELEBRATE_AUDIO, TRIGGER_CELEBRATE_AUDIO_DELAY);
        co_yield RuxoWaitForSeconds(TRIGGER_CELEBRATE_ANIM_DURATION);
    }
    if (prePlaceEffectAnimationInfo.hasIndex(reel) && prePlaceEffectAnimationInfo[reel].Count() > 0)
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(prePlaceEffectAnimationInfo[reel]));

    // Alternates between two overlays and their sounds: counts 0, 1, 2 give variants 0, 1, 0. The
    // count belongs to the whole game, not to one reel.
    const int variant = wildOverlayCount % 2;
    if (wildExpandsSoundKeys.hasIndex(variant) && !wildExpandsSoundKeys[variant].empty()) {
        const std::string mapped = Audio::tryConvertSoundKeyToMappedValue(wildExpandsSoundKeys[variant]);
        // Reels that expand together may ask for the same sound, and it is then heard once.
        if (!Audio::isPlaying(mapped))
            Audio::play(mapped);
    }
    Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_VERTICAL_WILD_VO_KEY, REVEAL_VERTICAL_WILD_VO_DELAY);
    if (wildExpands[reel].hasIndex(variant) && wildExpands[reel][variant]) {
        const Ref<SceneObject> overlay = wildExpands[reel][variant];
        overlay->setActive(true);
        const Ref<Animator> animator = overlay->component<Animator>();
        if (animator && !WILD_OVERLAY_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, WILD_OVERLAY_ANIM_NAME));
    }
    // The stopped callback waits for this flag, so any early exit added above has to clear it as
    // well. A missing overlay or animator still reaches this point.
    isTransforming[reel] = false;
    reelHasTransformed[reel] = true;
    // Raised only after the overlay has played, so reels that expand at the same time can read the
    // same count and get the same variant.
    ++wildOverlayCount;
}

// An active overlay is the sign that a reel is covered, since nothing here switches one off again.
// The caller must have checked that the reel has an entry in wildExpands.
bool ProgressiveVerticalWildsReplacementModule::hasOverlayShowing(int reel) const
{
    for (const Ref<SceneObject>& overlay : wildExpands[reel]) {
        if (overlay && overlay->isActiveSelf())
            return true;
    }
    return false;
}

} // namespace casino
