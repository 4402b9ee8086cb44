#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ReelGameBackground;

/// The film machine's free spins. Crows stand over the hidden reels, which already show the major to come: the
/// picked crow flies up on its star rating and the others show the ratings not won, greyed. Then the pick slides up
/// off the screen while the free-spin backgrounds, the spin panel and the wings move into place and the reels fade in.
class osa02FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr float TIME_FADE_IN_SYMBOLS = 0.5f;
    static constexpr float TRANSITION_SLIDE_TIME = 2.5f;
    static constexpr float BACKGROUNDS_START_POS = -8.2f;
    static constexpr float BACKGROUNDS_END_POS = 0.0f;
    static constexpr const char* PICK_ME_SOUND = "CrowCawPickMe";
    static constexpr const char* SHOW_PICK_SOUND = "PickACrowCawFlap";
    static constexpr const char* M1_REVEAL_SOUND = "FreespinSymbolInitOSA022";
    static constexpr const char* DEFAULT_REVEAL_SOUND = "PickACrowRevealCharacter";
    static constexpr const char* CROW_SOUND = "RevealSparkly";
    static constexpr const char* FREESPIN_MAP_SOUND = "freespin";
    static constexpr const char* FREESPIN_INTRO_MAP_SOUND = "freespinintro";
    static constexpr const char* SUMMARY_SOUND = "SummaryVOOSA02";
    static constexpr const char* PICK_ME_ANIMATION = "osa02_FreeSpin_CrowPick_PickingObject_PickMe";
    static constexpr const char* SHOW_PICK_ANIMATION = "osa02_FreeSpin_CrowPick_PickingObject_Reveal";
    static constexpr const char* END_PICK_ANIMATION = "osa02_FreeSpin_CrowPick_PickingObject_End";

    static void describe(Description<osa02FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;

    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();
    /// The seconds that the spin panel and the wings take to come in: the slide's, less the share of the screen that
    /// the panel's wings background covers.
    static float spinPanelSlideTime();

    /// By the stage type's number: M1, M3, M2, M4.
    const List<std::string> REVEAL_SPRITE_NAMES{"4star", "2star", "3star", "1star"};
    const List<std::string> SHOW_SPRITE_SOUNDS{
        "VKHowDoYouDo", "PZWasItYou", "WQHowDoYouDo", "ToToArfArfDontBeSillyToto"};

    Ref<SceneObject> symbolCamera;
    Ref<SceneObject> backgrounds;
    Ref<ReelGameBackground> backgroundScript;
    bool isSlideComplete = false;
    int revealPosition = 0;

private:
    /// Waits until the animator plays the state and, unless told only to see it start, until it has moved on.
    static Routine waitForState(Ref<Animator> animator, std::string state, bool toItsEnd);
};

} // namespace casino
