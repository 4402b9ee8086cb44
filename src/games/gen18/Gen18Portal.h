#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/portals/PickPortal.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class BaseBonusGameOutcome;
class Gen18PickGameButton;
class PickGameButton;
class SlotOutcome;

/// The arcade machine's choose-your-bonus screen: a row of buttons, one shaken now and then until the player picks,
/// the picked one switching on the bonus that the spin has won and the others greyed bonuses that it has not.
class Gen18Portal : public ChallengeGame {
public:
    static void describe(Description<Gen18Portal>& type);

    using PortalTypeEnum = PickPortal::PortalTypeEnum;
    using BonusGameDataTypeEnum = PickPortal::BonusGameDataTypeEnum;

    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";
    static constexpr const char* PORTAL_VO_SOUND_KEY = "bonus_portal_vo";
    static constexpr const char* PORTAL_BACKDROP_SOUND_KEY = "bonus_portal_backdrop";
    static constexpr const char* PORTAL_PICKME_SOUND_KEY = "bonus_portal_pickme";
    static constexpr const char* REVEAL_PICK_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";
    static constexpr const char* REVEAL_PICK_PICKING_SOUND_KEY = "bonus_portal_reveal_picking";
    static constexpr const char* REVEAL_PICK_FREESPINS_SOUND_KEY = "bonus_portal_reveal_freespins";
    static constexpr const char* REVEAL_OTHERS_SOUND_KEY = "bonus_portal_reveal_others";
    static constexpr const char* REVEAL_OTHERS_PICKING_SOUND_KEY = "bonus_portal_reveal_others_picking";
    static constexpr const char* REVEAL_OTHERS_FREESPINS_SOUND_KEY = "bonus_portal_reveal_others_freespins";
    static constexpr const char* BONUS_PORTAL_END_PICKING_BG_MUSIC_KEY = "bonus_portal_end_picking_bg";
    static constexpr const char* BONUS_PORTAL_END_FREESPINS_BG_MUSIC_KEY = "bonus_portal_end_freespins_bg";
    static constexpr const char* POST_REVEAL_PICKING_SOUND_KEY = "bonus_portal_pickme_post_reveal";
    static constexpr const char* POST_REVEAL_FREESPINS_SOUND_KEY = "bonus_portal_freespins_post_reveal";
    static constexpr const char* PORTAL_TRANSITION_PICKING_SOUND_KEY = "bonus_portal_transition_picking";
    static constexpr const char* PORTAL_TRANSITION_FREESPINS_SOUND_KEY = "bonus_portal_transition_freespins";
    static constexpr const char* PORTAL_END_PICKING_SOUND_KEY = "bonus_portal_end_outcome_picking";
    static constexpr const char* PORTAL_END_FREESPINS_SOUND_KEY = "bonus_portal_end_outcome_freespins";

    void init() override;

    /// The pick buttons' click.
    void choiceSelected(Ref<SceneObject> obj);

    PortalTypeEnum wonType() const { return portalType; }
    /// The kinds still to show on buttons that were not picked; the last is shown first.
    const List<PortalTypeEnum>& decoysLeft() const { return randomPortalTypeList; }

protected:
    void update() override;

    virtual void setPseudoConstants() {}
    virtual Routine gameSpecificSelectedCoroutine(Ref<PickGameButton> button) { return {}; }
    virtual void setCreditText(Ref<PickGameButton> button, bool isPick) {}
    virtual Shared<SlotOutcome> getFreeSpinOutcome();

    Shared<BaseBonusGameOutcome> createChallengeBonusData(const Shared<SlotOutcome>& outcome);
    Routine waitThenSetDidInit();
    Routine pickMeAnimCallback();
    Routine choiceSelectedCoroutine(Ref<SceneObject> obj);
    Routine playBackgroundTransition(std::string state, std::string soundKey);
    Routine playFadeAnimations(Ref<SceneObject> obj);
    void beginBonus();

    List<Ref<Gen18PickGameButton>> pickButtons;
    float minPickMeTime = 1.5f;
    float maxPickMeTime = 2.5f;
    List<Ref<Label>> bottomTextLabel;
    bool hasCreditBonus = true;
    BonusGameDataTypeEnum bonusOutcomeType = BonusGameDataTypeEnum::WheelOutcome;
    Ref<SceneObject> portalPicksBackdrop;
    Ref<Animator> portalPicksBackdropTextAnimator;
    List<Ref<SceneObject>> objectsToHideOnPick;
    List<Ref<SceneObject>> objectsToShowOnPick;
    Ref<Animator> backgroundAnimator;
    List<Ref<SceneObject>> objectsToHideForTransition;

    bool isInputEnabled = false;
    Shared<SlotOutcome> bonusOutcome;
    PortalTypeEnum portalType = PortalTypeEnum::NONE;
    List<PortalTypeEnum> randomPortalTypeList;
    std::optional<CoroutineRepeater> pickMeController;

    std::string CHALLENGE_OUTCOME_NAME;
    std::string FREESPIN_OUTCOME_NAME;
    std::string CREDIT_OUTCOME_NAME;
    std::string FREESPIN_PORTAL_OVERRIDE_NAME;
    std::string CHALLENGE_LOCALIZATION_KEY;
    std::string FREESPIN_LOCALIZATION_KEY;
    std::string PRE_REVEAL_PICK_ANIM_NAME;
    std::string POST_REVEAL_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FREESPINS_ANIM_NAME;
    std::string REVEAL_PICKING_BACKGROUND_ANIM_NAME;
    std::string REVEAL_FREESPINS_BACKGROUND_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME;

    float PICK_ME_TIME = 0.5f;
    float SHAKE_AMOUNT = 5;
    float POST_INTRO_VO_WAIT = 0;
    float WAIT_BEFORE_ENDING_PORTAL = 0;
    float REVEAL_PICKING_ANIM_LENGTH = 0;
    float REVEAL_FREESPINS_ANIM_LENGTH = 0;
    float REVEAL_NOT_SELECTED_ANIM_LENGTH = 0;
    float REVEAL_BONUS_VO_SOUND_KEY_DELAY = 0;
    float REVEAL_OTHERS_SOUND_KEY_DELAY = 0;
    float PORTAL_VO_SOUND_KEY_DELAY = 0;

private:
    Routine revealPick(Ref<Gen18PickGameButton> button);
    Routine revealOthers(Ref<Gen18PickGameButton> picked);
    Routine playEnding(Ref<Gen18PickGameButton> picked);
};

} // namespace casino
