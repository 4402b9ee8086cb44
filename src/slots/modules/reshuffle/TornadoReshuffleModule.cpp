/*
 * Stages the module's side of a tornado reshuffle: the intro at a reel's stop, the music and
 * sounds around the whirl, and an optional end animation. executeOnSpecificReelStop() can leave
 * the intro frozen on a frame; startReshuffle() then sets it going again, hides it and waits for
 * the whirl to finish. Both test featureStartAnimationWait, so the freeze and the release go
 * together. update() makes the whirl once the reels exist and steps it each frame, so it must have
 * run before a reshuffle can whirl anything.
 */
#include "slots/modules/reshuffle/TornadoReshuffleModule.h"

#include "core/json/JSON.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/variants/ReshuffleHandOver.h"

namespace casino {

REGISTER_COMPONENT(TornadoReshuffleModule, ReshuffleModule);

// Binds the settings to their template keys, so the odd spelling of LANDING_SYMBOL_SwITCH_TIME is
// part of its key. startingTornadoPosition and tornado are left out because update() fills them in
// at run time.
void TornadoReshuffleModule::describe(Description<TornadoReshuffleModule>& type)
{
    using Module = TornadoReshuffleModule;
    type.field("tornadoObject", &Module::tornadoObject)
        .field("reelRemixObject", &Module::reelRemixObject)
        .field("wildSymbolsTravelingEffect", &Module::wildSymbolsTravelingEffect)
        .field("wildSymbolsLandingEffect", &Module::wildSymbolsLandingEffect)
        .field("wildSymbolsTravelingEffectOffset", &Module::wildSymbolsTravelingEffectOffset)
        .field("wildRotateTime", &Module::wildRotateTime)
        .field("wildEffectTrailFacingAngle", &Module::wildEffectTrailFacingAngle)
        .field("nonWildScaleSpeed", &Module::nonWildScaleSpeed)
        .field("featureStartAnimationName", &Module::featureStartAnimationName)
        .field("featureStartAnimationWait", &Module::featureStartAnimationWait)
        .field("featureStartAnimationEndWait", &Module::featureStartAnimationEndWait)
        .field("startFeatureAnimationReelId", &Module::startFeatureAnimationReelId)
        .field("featureEndAnimationName", &Module::featureEndAnimationName)
        .field("featureEndAnimationWait", &Module::featureEndAnimationWait)
        .field("TIME_FOR_DROP", &Module::TIME_FOR_DROP)
        .field("TIME_BETWEEN_LANDING_SYMBOL", &Module::TIME_BETWEEN_LANDING_SYMBOL)
        .field("END_STAGE_0_WAIT", &Module::END_STAGE_0_WAIT)
        .field("SLOW_DOWN_TIME", &Module::SLOW_DOWN_TIME)
        .field("END_STAGE_1_WAIT", &Module::END_STAGE_1_WAIT)
        .field("PLAY_WILD_ANIM_WAIT", &Module::PLAY_WILD_ANIM_WAIT)
        .field("FINISHING_WAIT", &Module::FINISHING_WAIT)
        .field("TIME_FAKE_INCREMENT", &Module::TIME_FAKE_INCREMENT)
        .field("SYMBOL_ACCELERATION", &Module::SYMBOL_ACCELERATION)
        .field("SYMBOL_MAX_SPEED", &Module::SYMBOL_MAX_SPEED)
        .field("SYMBOL_ORBIT_INCREASE", &Module::SYMBOL_ORBIT_INCREASE)
        .field("SYMBOL_DISTANCE_SCALER", &Module::SYMBOL_DISTANCE_SCALER)
        .field("LANDING_RANGE", &Module::LANDING_RANGE)
        .field("MAX_SLOWDOWN_SPEED", &Module::MAX_SLOWDOWN_SPEED)
        .field("VO_DELAY", &Module::VO_DELAY)
        .field("INTRO2_DELAY", &Module::INTRO2_DELAY)
        .field("MAX_LANDING_SEARCH_TIME", &Module::MAX_LANDING_SEARCH_TIME)
        .field("LANDING_SYMBOL_SwITCH_TIME", &Module::LANDING_SYMBOL_SwITCH_TIME)
        .field("INTRO_ANIMATION_START_DELAY", &Module::INTRO_ANIMATION_START_DELAY)
        .field("MIDDLE_AUDIO_START_DELAY", &Module::MIDDLE_AUDIO_START_DELAY)
        .field("BG_SOUND", &Module::BG_SOUND)
        .field("BG_SOUND_END", &Module::BG_SOUND_END)
        .field("SYMBOLS_COMING_LOOSE_SOUND", &Module::SYMBOLS_COMING_LOOSE_SOUND)
        .field("WILDS_FLY_IN_SOUND", &Module::WILDS_FLY_IN_SOUND);
}

// Looks the key up in the sound map first, so callers pass keys and not sound names. A delay of
// zero or less plays the sound at once.
void TornadoReshuffleModule::playMapped(const std::string& key, float delay) const
{
    const std::string mapped = Audio::soundMap(key);
    if (delay > 0)
        Audio::playWithDelay(mapped, delay);
    else
        Audio::play(mapped);
}

Ref<Animator> TornadoReshuffleModule::reelRemixAnimator() const
{
    // The search includes inactive children because the object may be hidden when startReshuffle()
    // asks, as it is after an earlier reshuffle.
    return reelRemixObject ? reelRemixObject->componentInChildren<Animator>(Include::Inactive) : nullptr;
}

// Both conditions must hold, so a spin whose outcome carries no reshuffle passes the chosen reel
// without an intro.
bool TornadoReshuffleModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppingReel)
{
    return stoppingReel->reelID == startFeatureAnimationReelId
        && ReshuffleHandOver::findReshuffle(reelGame->outcome) != nullptr;
}

Routine TornadoReshuffleModule::executeOnSpecificReelStop(Shared<SlotReel>)
{
    // With no intro to play, the routine ends after one frame.
    if (featureStartAnimationName.empty()) {
        co_yield nullptr;
        co_return;
    }

    reelRemixObject->setActive(true);
    const Ref<Animator> animator = reelRemixAnimator();
    co_yield RuxoWaitForSeconds(INTRO_ANIMATION_START_DELAY);
    if (animator)
        animator->play(featureStartAnimationName);
    playMapped(INTRO_SOUND);
    // This sound and the voice are only scheduled here, with delays that count from the first
    // sound; the routine does not wait for them.
    playMapped(INTRO_SOUND2, INTRO2_DELAY);
    playMapped(FEATURE_VO_INTRO, VO_DELAY);
    // A positive wait is also the switch for the freeze. With 1.5 the animation runs for 1.5
    // seconds and then stands still until startReshuffle() sets its speed back to 1.
    if (featureStartAnimationWait > 0) {
        co_yield RuxoWaitForSeconds(featureStartAnimationWait);
        // Held on this frame until the reshuffle itself begins.
        if (animator)
            animator->speed = 0;
    }
    co_yield nullptr;
}

Routine TornadoReshuffleModule::startReshuffle(SymbolMatrix newSymbolMatrix)
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BG_SOUND), 2.0f);
    const Ref<Animator> animator = reelRemixAnimator();
    // The counterpart of the freeze at the reel's stop: without the speed of 1 set here the intro
    // would stay stuck on its frame. With a wait of 0 nothing was frozen, and the middle and outro
    // sounds are skipped as well.
    if (featureStartAnimationWait > 0) {
        co_yield RuxoWaitForSeconds(INTRO2_DELAY);
        playMapped(FEATURE_MIDDLE_SOUND, MIDDLE_AUDIO_START_DELAY);
        if (animator)
            animator->speed = 1;
        playMapped(OUTRO_SOUND);
        // Gives the released intro time to play out before its object is hidden.
        co_yield RuxoWaitForSeconds(featureStartAnimationEndWait);
    }

    tornadoObject->transform()->setLocalPosition(startingTornadoPosition);
    if (reelRemixObject)
        reelRemixObject->setActive(false);
    playMapped(SYMBOLS_COMING_LOOSE_SOUND);

    // Waits for the whole whirl, as start() returns only when the state is RESTING again. If
    // update() has not made the whirl yet, this step is skipped and the flag at the end is still
    // cleared.
    if (tornado)
        co_yield RoutineRunner::instance()->StartCoroutine(tornado->start(newSymbolMatrix));

    // The intro's object was put away for the whirl, so it comes back for the end animation only.
    if (!featureEndAnimationName.empty() && reelRemixObject) {
        reelRemixObject->setActive(true);
        if (animator)
            animator->play(featureEndAnimationName);
        co_yield RuxoWaitForSeconds(featureEndAnimationWait);
        reelRemixObject->setActive(false);
    }

    // Landed wilds were put on the overlay layer, so the visible symbols go back to the reels'
    // layer before the reshuffle counts as over.
    SetAllSymbolLayers(Layers::ID_SLOT_REELS);
    isReshuffleHappening = false;
}

void TornadoReshuffleModule::SetAllSymbolLayers(int layer)
{
    ReshuffleWhirl::setLayerOfVisibleSymbols(reelGame->engine->getReelArray(), layer);
}

void TornadoReshuffleModule::update()
{
    ReshuffleModule::update();
    // Until the game, its engine and its reels are there, each frame tries again. The whirl sizes
    // its cells by the reels it is given here, so it must not be made from an empty list.
    if (!tornado) {
        if (!tornadoObject || !reelGame || !reelGame->engine || reelGame->engine->getReelArray().empty())
            return;
        tornado = makeShared<Reshuffle>(tornadoObject, reelGame->engine->getReelArray(), this);
        // Read in the same step that makes the whirl, before any whirl can move the object.
        startingTornadoPosition = tornadoObject->transform()->localPosition();
    }
    tornado->update();
}

} // namespace casino
