/*
 * Stages a pick around a free spin and supplies the pieces that its base needs to count the picked
 * wilds down onto the reels. It claims two moments of every spin, before the start and before the
 * reels stop. The pick-me timer, the closing of the stage and the count itself run in
 * PickedWildsDropModule, which calls back into the overrides here for the invitation, the cleanup,
 * the drop effect and the label. Both sides share the inherited wildsToAdd, pickStageOver and the
 * per-reel drop flags, so a change to how one side uses them affects the other.
 */
#pragma once

#include "slots/modules/picks/PickedWildsDropModule.h"

namespace casino {

class LabelWrapper;
class PickAndAddWildsToReelsNewPickem;
class PlayingAudio;

/// The newer pick before each free spin: a panel with an intro and an outro, pick objects that play their own
/// invitations and reveals, the spin panel slid away meanwhile, and a banner that counts the wilds down while they
/// fall, each with an optional burst where it lands.
class PickAndAddWildsToReelsNewModule : public PickedWildsDropModule {
public:
    static constexpr float WAIT_BEFORE_REVEAL_OTHERS = 1.5f;
    static constexpr const char* MINIPICKEM_BG_SOUND_KEY = "freespins_minipick_bg";
    static constexpr const char* MINIPICKEM_INTRO_SOUND_KEY = "challenge_intro_animation";
    static constexpr const char* MINIPICKEM_INTRO_VO_KEY = "freespins_minipick_intro_vo";
    static constexpr const char* MINIPICKEM_OUTRO_SOUND_KEY = "challenge_intro_animation_done";
    static constexpr const char* MINIPICKEM_OUTRO_VO_KEY = "freespins_minipick_outro_vo";
    static constexpr const char* PICKME_SOUND_KEY = "freespin_minipick_pickme";
    static constexpr const char* REVEAL_PICK_SOUND_KEY = "freespin_minipick_picked";
    static constexpr const char* REVEAL_PICK_VO_KEY = "freespin_minipick_reveal_vo";
    static constexpr const char* REVEAL_LAST_PICK_SOUND_KEY = "freespin_last_spin";
    static constexpr const char* REVEAL_LEFTOVER_SOUND_KEY = "freespin_minipick_not_chosen";
    static constexpr const char* PLACE_WILDS_SOUND_KEY = "freespin_place_wilds_loop";
    static constexpr const char* PLACE_WILDS_VO_KEY = "freespin_spins_added_vo";
    static constexpr const char* SYMBOL_SOUND_KEY = "freespin_spins_added_increment";
    static constexpr const char* FREE_SPINS_MUSIC_KEY = "freespin";
    static constexpr float PLACE_WILDS_SOUND_FADE_OUT = 0.3f;

    static void describe(Description<PickAndAddWildsToReelsNewModule>& type);

    // The answer is a constant, here and for the pre-spin hook, so any condition for doing nothing
    // has to sit inside the routine itself.
    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;

    virtual Routine playPickMeAnimation(Ref<PickAndAddWildsToReelsNewPickem> pickem);
    // When holdPickStageOpen starts this, pickStageOver is already false again, so the flag cannot
    // be used here to tell that the stage is closing.
    Routine cleanupPickStage() override;
    virtual void playPickingObjectReveal(Ref<PickAndAddWildsToReelsNewPickem> pickem, bool isLastSpin, bool isUserPick);

    void pickButtonClicked(Ref<SceneObject> selectedButtonObj);

    bool shouldWaitForSymbolEffectTween = true;
    float WAIT_FOR_SYMBOL_EFFECT_DUR = 0;
    float WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR = 0;
    Ref<SceneObject> symbolExplodeTemplate;
    float WAIT_FOR_EXPLODE_EFFECT_DUR = 0;
    float WAIT_TO_DESTROY_EXPLODE_EFFECT_DUR = 0;
    Ref<Animator> wildsToAddAnimator;
    Shared<LabelWrapper> wildsToAddLabel;
    std::string WILDS_TO_ADD_INTRO_ANIM_NAME = "intro";
    std::string WILDS_TO_ADD_OUTRO_ANIM_NAME = "outro";
    Ref<SceneObject> miniPickemObj;
    bool shouldPlayMiniPickemBGMusic = false;
    bool shouldMiniPickemHideSpinPanel = false;
    bool shouldTweenMiniPickem = false;
    float miniPickemTweenDist = 0;
    float miniPickemTweenDur = 0;
    /// Objects under which the pick objects are found, one each.
    List<Ref<SceneObject>> pickingAnchors;
    /// In reveal order.
    List<Ref<PickAndAddWildsToReelsNewPickem>> pickems;
    std::string MINIPICKEM_INTRO_ANIM_NAME = "intro";
    std::string MINIPICKEM_OUTRO_ANIM_NAME = "outro";
    float MINIPICKEM_OUTRO_VO_DELAY = 0;
    std::string DEFAULT_PICK_ANIM_NAME = "default";
    std::string PICKME_ANIM_NAME = "pickme";
    std::string REVEAL_PICK_ANIM_NAME = "reveal";
    float REVEAL_PICK_VO_DELAY = 0;
    float REVEAL_LAST_PICK_SOUND_DELAY = 0;
    std::string REVEAL_LEFTOVER_ANIM_NAME = "reveal_gray";
    float PLACE_WILDS_VO_DELAY = 0;
    float TIME_BETWEEN_REVEALS = 0.5f;

protected:
    // The base's version has to run too: it builds the pick-me timer that holdPickStageOpen
    // dereferences without a check, and sizes the drop flags.
    void onCreate() override;

    Routine pickMeAnimCallback() override;
    // The handle comes by value because a coroutine copies its parameters into its frame, where a
    // reference could dangle after the first wait.
    Routine revealPicks(Ref<PickAndAddWildsToReelsNewPickem> selectedButton);
    // The count starts this without waiting for it, so effects on different reels overlap. A
    // reel's flag must be up before the next tick 0.1 seconds later, or a second effect may start
    // on the same reel.
    Routine dropSymbolEffectOnReel(int reelIndex) override;
    Routine startSymbolEffect(int reelIndex, Ref<SceneObject> effect, float dy);
    // Called after each change of wildsToAdd during the count, the last time with 0.
    void showWildsToAdd() override;

    Ref<Animator> miniPickemAnimator;

private:
    static void showPickLabels(const Ref<PickAndAddWildsToReelsNewPickem>& pickem, int wilds, bool isLastSpin);
    Routine moveMiniPickem(float distance);
};

} // namespace casino
