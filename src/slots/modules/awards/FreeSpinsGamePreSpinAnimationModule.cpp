/*
 * Plays the opening of a free-spin game as one routine at game start, with the symbol fade running
 * beside it as a second coroutine. The main routine goes through effects, intro sounds and the
 * reel animation, then joins the fade before it activates objects and reels. The music switch
 * happens either in onCreate or after that join, as startMusicImmediately decides, so a single
 * opening makes it once.
 */
#include "slots/modules/awards/FreeSpinsGamePreSpinAnimationModule.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(FreeSpinsGamePreSpinAnimationModule, SlotModule);

void FreeSpinsGamePreSpinAnimationModule::describe(Description<FreeSpinsGamePreSpinAnimationModule>& type)
{
    using Module = FreeSpinsGamePreSpinAnimationModule;
    type.field("preGameEffectAnimationList", &Module::preGameEffectAnimationList)
        .field("preGameEffect1", &Module::preGameEffect1)
        .field("preGameEffect2", &Module::preGameEffect2)
        .field("shouldDeactivateGameEffect1", &Module::shouldDeactivateGameEffect1)
        .field("shouldDeactivateGameEffect2", &Module::shouldDeactivateGameEffect2)
        .field("ambientGameEffects", &Module::ambientGameEffects)
        .field("secondsToWaitBeforeReelsSlide", &Module::secondsToWaitBeforeReelsSlide)
        .field("secondsToWaitAfterReelsSlide", &Module::secondsToWaitAfterReelsSlide)
        .field("secondsToWaitBeforeTurningOffPreGameEffects", &Module::secondsToWaitBeforeTurningOffPreGameEffects)
        .field("reels", &Module::reels)
        .field("manuallyHandleBackgroundMusic", &Module::manuallyHandleBackgroundMusic)
        .field("startMusicImmediately", &Module::startMusicImmediately)
        .field("queueMusicTrack", &Module::queueMusicTrack)
        .field("queueMusicTrackSwitchFadeoutTime", &Module::queueMusicTrackSwitchFadeoutTime)
        .field("shouldFadeSymbolsIn", &Module::shouldFadeSymbolsIn)
        .field("START_SYMBOL_FADE_DELAY", &Module::START_SYMBOL_FADE_DELAY)
        .field("SYMBOL_FADE_TIME", &Module::SYMBOL_FADE_TIME)
        .field("reelAnimator", &Module::reelAnimator)
        .field("reelsAnimName", &Module::reelsAnimName)
        .field("objectsToActivateAfterAnimation", &Module::objectsToActivateAfterAnimation)
        .field("FREESPIN_TRANSITION_WIPE_SOUND", &Module::FREESPIN_TRANSITION_WIPE_SOUND)
        .field("prespinIntroSoundDelay", &Module::prespinIntroSoundDelay);
}

void FreeSpinsGamePreSpinAnimationModule::onCreate()
{
    SlotModule::onCreate();
    // When the music is not immediate, the switch is left to executeOnSlotGameStarted, and the
    // voice-over below is not played either.
    if (!startMusicImmediately)
        return;
    switchToFreeSpinMusic();
    // The voice-over is optional: its key is tested for a mapping first, and a game that maps none
    // stays silent here.
    if (Audio::canSoundBeMapped(PRE_SPIN_ANIMATION_VO_KEY))
        Audio::play(Audio::soundMap(PRE_SPIN_ANIMATION_VO_KEY));
}

Routine FreeSpinsGamePreSpinAnimationModule::executeOnSlotGameStarted(Shared<JSON>)
{
    if (!FREESPIN_TRANSITION_WIPE_SOUND.empty())
        Audio::playSoundMapOrSoundKey(FREESPIN_TRANSITION_WIPE_SOUND);
    // Started without yielding, so the symbols can fade in while the effects and the reels play.
    // The handle is null when fading is off, and is waited for further down.
    const Shared<RuxoCoroutine> fade = shouldFadeSymbolsIn ? StartCoroutine(fadeSymbolsIn()) : nullptr;

    for (const Ref<SceneObject>& effect : {preGameEffect1, preGameEffect2}) {
        if (effect)
            effect->setActive(true);
    }
    // A filled list holds back the intro sounds and the reels until its routine ends; an empty one
    // adds no wait.
    if (preGameEffectAnimationList.Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(preGameEffectAnimationList));

    if (!Audio::muteSound()) {
        if (manuallyHandleBackgroundMusic)
            Audio::play(Audio::soundMap(FREESPIN_IDLE_SOUND_KEY));
        // The delay is passed to the audio call and not yielded on, so the wait before the reels
        // slide begins at once.
        Audio::play(Audio::soundMap(PRE_SPIN_ANIMATION_SOUND_KEY), 1, 0, prespinIntroSoundDelay);
    }
    co_yield RuxoWaitForSeconds(secondsToWaitBeforeReelsSlide);

    if (reelAnimator && !reelsAnimName.empty()) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(reelAnimator, reelsAnimName));
        co_yield RuxoWaitForSeconds(secondsToWaitAfterReelsSlide);
    }
    // Joins the parallel fade, so the objects, the later music switch and the reels come only
    // after both the slide and the fade are over, whichever takes longer.
    if (fade)
        co_yield fade;
    for (const Ref<SceneObject>& object : objectsToActivateAfterAnimation) {
        if (object)
            object->setActive(true);
    }
    if (!startMusicImmediately)
        switchToFreeSpinMusic();
    if (reels)
        reels->setActive(true);

    // Zero skips the yield, so the effects go off in the same step that activated the reels.
    if (secondsToWaitBeforeTurningOffPreGameEffects != 0)
        co_yield RuxoWaitForSeconds(secondsToWaitBeforeTurningOffPreGameEffects);
    if (preGameEffect1 && shouldDeactivateGameEffect1)
        preGameEffect1->setActive(false);
    if (preGameEffect2 && shouldDeactivateGameEffect2)
        preGameEffect2->setActive(false);
    // Reuses the after-slide setting, even when no slide was played. With the defaults, a 2-second
    // reel animation, no effect list and no fade, the ambient effects come on after 1 + 2 + 1 + 0
    // + 1 = 5 seconds.
    co_yield RuxoWaitForSeconds(secondsToWaitAfterReelsSlide);
    if (ambientGameEffects)
        ambientGameEffects->setActive(true);
}

// Works in two passes: the first hides symbols and collects them, the second starts their fades
// together after the optional delay. Only collected symbols are faded in, so whatever the first
// pass hides must also be put in the list.
Routine FreeSpinsGamePreSpinAnimationModule::fadeSymbolsIn()
{
    List<Shared<SlotSymbol>> fading;
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            // A symbol with no animator is neither hidden nor collected, and stays as it is.
            if (!symbol->animator())
                continue;
            // The change to the flattened version comes before the hiding, so the fade is applied
            // to the version that the game goes on showing.
            if (reelGame->isGameUsingOptimizedFlattenedSymbols() && !symbol->isFlattenedSymbol())
                symbol->mutateToFlattenedVersion({}, true, false, false);
            symbol->fadeSymbolOutImmediate();
            fading.push_back(symbol);
        }
    }
    if (START_SYMBOL_FADE_DELAY != 0)
        co_yield RuxoWaitForSeconds(START_SYMBOL_FADE_DELAY);

    // The fades all last as long, so the last one started is the last to end.
    Shared<RuxoCoroutine> last;
    for (const Shared<SlotSymbol>& symbol : fading)
        last = StartCoroutine(symbol->fadeInSymbolCoroutine(SYMBOL_FADE_TIME));
    // Stays null when no symbol was collected, and then there is nothing to wait for.
    if (last)
        co_yield last;
}

// The queue flag picks both the kind of switch and its fade-out: the configured time for a queued
// switch, the fixed 2 seconds of MUSIC_FADEOUT for an immediate one.
void FreeSpinsGamePreSpinAnimationModule::switchToFreeSpinMusic() const
{
    const std::string music = Audio::soundMap(FREESPIN_MUSIC_KEY);
    if (queueMusicTrack)
        Audio::switchMusicKey(music, queueMusicTrackSwitchFadeoutTime);
    else
        Audio::switchMusicKeyImmediate(music, MUSIC_FADEOUT);
}

} // namespace casino
