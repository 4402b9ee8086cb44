/*
 * Holds the settings that shape a free-spin opening and the hooks that read them. The object
 * references are optional, and needsToExecuteOnSlotGameStarted is true regardless of them, so the
 * timed part of the routine runs even with none set.
 */
#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Plays a free-spin game's opening before its first spin: a wipe, the pre-game effects, the intro sounds, the reels
/// sliding in and the symbols fading in, then the free-spin music and the ambient effects.
class FreeSpinsGamePreSpinAnimationModule : public SlotModule {
public:
    static void describe(Description<FreeSpinsGamePreSpinAnimationModule>& type);

    static constexpr const char* PRE_SPIN_ANIMATION_SOUND_KEY = "freespin_intro_animation";
    static constexpr const char* PRE_SPIN_ANIMATION_VO_KEY = "freespin_intro_animation_vo";
    static constexpr const char* FREESPIN_IDLE_SOUND_KEY = "freespin_idle";
    static constexpr const char* FREESPIN_MUSIC_KEY = "freespin";

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;
    // Runs beside the opening, and only when shouldFadeSymbolsIn is set.
    Routine fadeSymbolsIn();

    AnimationListController::AnimationInformationList preGameEffectAnimationList;
    Ref<SceneObject> preGameEffect1;
    Ref<SceneObject> preGameEffect2;
    bool shouldDeactivateGameEffect1 = true;
    bool shouldDeactivateGameEffect2 = true;
    Ref<SceneObject> ambientGameEffects;
    float secondsToWaitBeforeReelsSlide = 1;
    // Counted after the reel animation, if one plays, and again before the ambient effects, so
    // raising it by 1 can lengthen the opening by 2 seconds.
    float secondsToWaitAfterReelsSlide = 1;
    float secondsToWaitBeforeTurningOffPreGameEffects = 0;
    Ref<SceneObject> reels;
    // Adds the idle sound to the intro when sound is not muted.
    bool manuallyHandleBackgroundMusic = false;
    bool startMusicImmediately = false;
    bool queueMusicTrack = false;
    // Read only when queueMusicTrack is set.
    float queueMusicTrackSwitchFadeoutTime = -1;
    bool shouldFadeSymbolsIn = false;
    float START_SYMBOL_FADE_DELAY = 0;
    // Shared by all the symbols, which start together: a delay of 0.5 and a time of 1 complete the
    // fade in about 1.5 seconds.
    float SYMBOL_FADE_TIME = 1;
    Ref<Animator> reelAnimator;
    std::string reelsAnimName;
    List<Ref<SceneObject>> objectsToActivateAfterAnimation;
    std::string FREESPIN_TRANSITION_WIPE_SOUND;
    float prespinIntroSoundDelay = 0;

protected:
    void onCreate() override;

private:
    static constexpr float MUSIC_FADEOUT = 2;

    void switchToFreeSpinMusic() const;
};

} // namespace casino
