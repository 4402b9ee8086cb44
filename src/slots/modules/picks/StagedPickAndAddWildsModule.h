#pragma once

#include "slots/modules/picks/PickAndAddWildsToReelsModule.h"

namespace casino {

class PlayingAudio;

/// The pick-and-add-wilds stage as a machine stages it: music and voice-over, a backdrop with an intro and an outro,
/// animated pick objects and a box that shows the count while the wilds come down. The machines differ only in
/// their sounds, states and a few steps, which `staging` gives.
class StagedPickAndAddWildsModule : public PickAndAddWildsToReelsModule {
public:
    /// How the count-on sound is played around the count of the wilds.
    enum class CountOnSound {
        /// Held while the wilds are counted, then faded out.
        HeldAndFaded,
        /// Played after a delay, and left to end by itself.
        Delayed,
        /// Held, started halfway into the box's slide-in, and cut at once.
        HeldAfterSlideIn,
    };

    struct Staging {
        /// Played on every stage but the first, with the pick music.
        std::string pickStageVoiceOver;
        std::string pickStageMusic;
        /// Switches to the pick music on every stage where it is not already playing, rather than skipping the first.
        bool isMusicKeptWhenPlaying = false;
        std::string stageShowSound;
        std::string stageIntroState;
        std::string stageHideSound;
        std::string stageOutroState;
        std::string stillState;
        List<std::string> endOfStageSounds;
        std::string spinStageMusic;
        std::string pickMeSound;
        std::string pickMeState;
        float pickMeLength = 1;
        std::string revealState;
        std::string revealSound;
        std::string revealSecondSound;
        float revealSecondSoundDelay = 0;
        /// Empty where the last spin sounds like any other.
        std::string revealLastSpinSound;
        float revealLastSpinDelay = 0;
        std::string notPickedState;
        std::string notPickedSound;
        bool isNotPickedSoundMapped = false;
        float notPickedSoundDelay = 0;
        std::string countBoxSlideInState;
        std::string countOnSound;
        CountOnSound countOnSoundForm = CountOnSound::HeldAndFaded;
        float countOnSoundDelay = 0;
        std::string countBoxSlideOutState;
        /// Empty for the plain land effect.
        std::string landSound;
    };

    static constexpr float BOX_PICKME_ANIM_LENGTH = 1;
    static constexpr float MUSIC_FADE_OUT = 2;
    static constexpr float COUNT_ON_SOUND_FADE_OUT = 0.3f;
    static constexpr float WAIT_BEFORE_STAGE_OUTRO = 0.5f;
    static constexpr float WAIT_AFTER_STAGE_OUTRO = 0.5f;
    static constexpr float WAIT_AFTER_STILL_STATES = 0.25f;
    static constexpr float WAIT_AFTER_COUNT_BOX_SLIDES_OUT = 1.6f;
    static constexpr float HALF_COUNT_BOX_SLIDE_IN_TIME = 0.5f;

    static void describe(Description<StagedPickAndAddWildsModule>& type);

    Routine executePreReelsStopSpinning() override;
    Routine executeOnPreSpin() override;
    Routine playPickMeAnimation(Ref<Animator> animator) override;
    Routine placeAndSlideSymbolOff(Vec3 effectLocalPos, int reelIndex) override;
    Routine cleanupPickStage() override;
    void playPickingObjectReveal(Ref<Animator> animator, bool isLastSpin, bool isUserPick) override;

    /// The backdrop of the pick stage.
    Ref<Animator> pickingObjectHolderAnimator;

protected:
    virtual Staging staging() const = 0;
    /// What the machines whose constants share their names have in common: all but the end of the stage, the
    /// objects not picked and the count-on sound.
    template <class Game>
    static Staging sharedStaging(const Game& game)
    {
        return {
            .pickStageVoiceOver = game.PICK_STAGE_START_VO,
            .pickStageMusic = game.PICK_STAGE_MUSIC,
            .stageShowSound = game.SHOW_DIAMOND_PICK_UI_SOUND,
            .stageIntroState = game.PICK_UI_INTRO_ANIM_NAME,
            .stageHideSound = game.HIDE_DIAMOND_PICK_UI_SOUND,
            .stageOutroState = game.PICK_UI_OUTRO_ANIM_NAME,
            .stillState = game.PICK_OBJ_STILL_ANIM_NAME,
            .spinStageMusic = game.SPIN_STAGE_MUSIC,
            .pickMeSound = game.OBJECT_PICKME_ANIM_SOUND,
            .pickMeState = game.PICK_OBJ_PICKME_ANIM_NAME,
            .pickMeLength = game.BOX_PICKME_ANIM_LENGTH,
            .revealState = game.PICK_OBJ_REVEAL_ANIM_NAME,
            .revealSound = game.OBJECT_REVEAL_SOUND,
            .revealLastSpinSound = game.OBJECT_REVEAL_LAST_SPIN_SOUND,
            .revealLastSpinDelay = game.OBJECT_REVEAL_LAST_SPIN_DELAY,
            .notPickedSound = game.OBJECT_REVEAL_OTHERS_SOUND_KEY,
            .isNotPickedSoundMapped = true,
            .countBoxSlideInState = game.COUNT_BOX_SLIDE_IN_ANIM_NAME,
            .countBoxSlideOutState = game.COUNT_BOX_SLIDE_OUT_ANIM_NAME,
            .landSound = game.DROP_EFFECT_LAND_SOUND,
        };
    }
    /// The box that shows the count while the wilds come down.
    virtual Ref<Animator> wildCountBox() const = 0;
    /// Whether this stage is the module's first, which keeps the music that is playing. It may change state.
    virtual bool takeFirstPickPhase() { return false; }

    Routine playPickingObjectRevealCoroutine(Ref<Animator> animator, bool isLastSpin, bool isUserPick);

private:
    static void playState(const Ref<Animator>& animator, const std::string& state);
};

} // namespace casino
