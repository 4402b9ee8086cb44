/*
 * Declares a pick-major free spins variant that overrides the steps from the offer of the picks
 * through the reveal to the transition, several of them as coroutines. The fixed sound keys are
 * constants shared by the whole class, while animator state names, delays and switches are
 * ordinary fields with defaults, so each machine can change them on its own instance.
 */
#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Pick-major free spins whose pick buttons and transition are played by animators, with sounds.
class PickMajorFreeSpinsWithAnimations : public PickMajorFreeSpins {
public:
    static constexpr const char* FREESPIN_MINIPICK_BG_KEY = "freespins_minipick_bg";
    static constexpr const char* FREESPIN_MINIPICK_INTRO_VO_KEY = "freespins_minipick_intro_vo";
    static constexpr const char* FREESPIN_MINIPICK_AMBIENCE_KEY = "freespin_minipick_ambience";
    static constexpr const char* OBJECT_PICKED_KEY = "freespin_minipick_picked";
    static constexpr const char* OBJECT_REVEAL_KEY = "freespin_minipick_reveal";
    static constexpr const char* OBJECT_REVEAL_VO_KEY = "freespin_minipick_reveal_vo";
    static constexpr const char* OBJECT_REVEAL_FANFARE_KEY = "freespin_minipick_reveal_fanfare";
    // The two halves of one key, with room for a varying part between them: "1" in the gap gives
    // "freespin_minipick_reveal_m1_vo".
    static constexpr const char* OBJECT_REVEAL_VO_KEY_PREFIX = "freespin_minipick_reveal_m";
    static constexpr const char* OBJECT_REVEAL_VO_KEY_POSTFIX = "_vo";
    static constexpr const char* PICK_ME_SOUND_KEY = "freespin_minipick_pickme";
    static constexpr const char* INTRO_FREESPIN_KEY = "freespinintro";
    static constexpr const char* FREESPIN_INTRO_VO_KEY = "freespin_intro_vo";
    static constexpr const char* FREESPIN_BG_KEY = "freespin";

    static void describe(Description<PickMajorFreeSpinsWithAnimations>& type);

    void initFreespins() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;
    void beginFreeSpinMusic() override;
    void gameEnded() override;

    // The states of a pick button. The name of a major follows the last two.
    std::string OBJECT_PICKME_ANIM_NAME = "pickme";
    // Ends in an underscore because the name is appended directly: "M1" gives "reveal_M1" here and
    // "reveal_unpicked_M1" in the state below.
    std::string OBJECT_REVEAL_MAJOR_ANIM_NAME = "reveal_";
    std::string OBJECT_UNPICKED_GRAY_ANIM_NAME = "reveal_unpicked_";

    std::string REVEAL_OTHERS_KEY = "bonus_portal_reveal_others";
    bool playRevealSound = true;
    bool shouldPlayPrespinIdleLoopOnGameEnd = true;
    bool playFreespinsMusic = true;
    // The delays from here to the intro voice start at 0, so a machine that wants its sounds
    // spread out has to set them.
    float OBJECT_REVEAL_DELAY = 0;
    float OBJECT_REVEAL_FANFARE_DELAY = 0;
    float OBJECT_REVEAL_VO_DELAY = 0;
    float FREESPIN_MINIPICK_INTRO_VO_DELAY = 0;
    bool useFreeSpinWingsForMiniPick = false;
    bool hideWingsInMiniPick = false;

    // From the pick to the reels.
    AnimationListController::AnimationInformationList transitionAnimations;
    // Empty until a machine sets it, as is the state name after it.
    Ref<Animator> transitionAnimator;
    std::string transitionAnimationName;
    bool shouldActivateTransitionObject = false;
    bool shouldDeactivateTransitionObject = false;
    float SECONDS_TO_WAIT_AFTER_TRANSITION_BEGINS = 0;
    Ref<Animator> bannerAnimator;
    /// The name of the featured major follows it.
    std::string BANNER_ANIM_NAME;

private:
    void showPickWings() const;
    // Private and not virtual, so a subclass changes the transition through transitionIntoStage2()
    // or the fields above.
    Routine playTransition();
};

} // namespace casino
