/*
 * Declares the free spins of the card-pick machine as overrides of PickMajorFreeSpins, with the
 * names and timings they use. Some constants are complete state or clip names, while others are
 * only halves that the code joins to a stage type string. Renaming a state, a clip or a stage type
 * therefore means changing its counterpart too.
 */
#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The card-pick machine's free spins: the player turns one of the face-down cards, which shows the major that the
/// spins feature, and the others show the rest in grey.
class Qorvex02FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr const char* OBJECT_PICKME_ANIM_NAME = "qorvex02_FS_IntroPick_PickingObject_pickMe";
    // Prefix only: the stage type string is appended to form the state name, as with the unpicked
    // and banner prefixes.
    static constexpr const char* OBJECT_REVEAL_MAJOR_ANIM_NAME = "reveal_";
    static constexpr const char* OBJECT_UNPICKED_MAJOR_ANIM_NAME = "unpicked_";
    static constexpr const char* BANNER_ANIM_NAME = "qorvex02_FreeSpins_BannerAnimation_";
    static constexpr const char* CARD_PICKME_SOUND = "PickMeCard";
    static constexpr const char* CARD_PICK_REVEAL_SOUND = "PickACardSymbolPick";
    // A key looked up through Audio::soundMap, unlike the clip names here that are played
    // directly.
    static constexpr const char* CARD_REVEAL_OTHERS_SOUND_KEY = "reveal_other_choices";
    static constexpr const char* PICK_A_CARD_BG_MUSIC = "PickACardBg";
    static constexpr const char* PICK_STAGE_INTRO_VO_SOUND = "PickACardVOBrennomarch";
    static constexpr const char* SPIN_STAGE_INTRO_VO_SOUND = "FreespinIntroVOBrennomarch";
    static constexpr const char* REVEAL_CHARACTER_VO_POSTFIX = "Brennomarch";
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVOBrennomarch";
    static constexpr float OBJECT_PICKME_ANIM_LENGTH = 0.9f;
    // How long showPick holds the flow after starting the reveal; keep it in step with the
    // animation.
    static constexpr float OBJECT_REVEAL_MAJOR_ANIM_LENGTH = 1.2f;
    static constexpr float REVEAL_CHARACTER_VO_DELAY = 0.8f;
    static constexpr float SPIN_STAGE_INTRO_VO_DELAY = 1.0f;
    static constexpr float SUMMARY_VO_DELAY = 0.6f;
    static constexpr int CACHED_MAJOR_SYMBOLS = 26;

    static void describe(Description<Qorvex02FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;

    // Optional: without it the spin stage starts with no banner animation.
    Ref<Animator> bannerAnimator;
};

} // namespace casino
