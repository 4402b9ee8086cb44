#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "bonus/scatter/ScatterPrizes.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class UILabelStyle;

/// A prize name as the server sends it, and the animator state that reveals it.
struct ScatNameToAnimationName {
    static void describe(Description<ScatNameToAnimationName>& type);

    std::string dataName;
    std::string animName;
};

/// The scatter bonus built on the picking game: the number of scatters chooses one of the stages, whose objects the
/// player picks from. An optional character and thrown object lead to the pick, which reveals the won credits; the
/// others reveal the prizes that were not won, greyed.
class GenericWheelOutcomeScatterBonus : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<GenericWheelOutcomeScatterBonus>& type);

    static constexpr const char* SCATTER_BG_MUSIC_MAPPING = "scatter_bg_music";
    static constexpr const char* SCATTER_INTRO_VO_MAPPING = "scatter_intro_vo";
    static constexpr const char* SCATTER_PICKME_MAPPING = "scatter_pickme";
    static constexpr const char* PICKEM_PICKED = "scatter_pick_selected";
    static constexpr const char* MULTIPLIER_SPARKLE_TRAIL_TRAVEL_MAPPING = "scatter_multiplier_travel";
    static constexpr const char* MULTIPLIER_SPARKLE_TRAIL_ARRIVE_MAPPING = "scatter_multiplier_arrive";
    static constexpr const char* SCATTER_PICK_CREDITS_MAPPING = "scatter_credits_pick";
    static constexpr const char* SCATTER_REVEAL_OTHERS = "scatter_reveal_others";
    static constexpr const char* SCATTER_BONUS_SUMMARY = "scatter_bonus_summary";
    static constexpr const char* SCATTER_BONUS_SUMMARY_VO = "scatter_bonus_summary_vo";
    static constexpr const char* BASE_GAME_MUSIC_KEY = "reelspin_base";

    const ScatterPrizes& shownPrizes() const { return prizes; }

protected:
    void derivedInit() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickedButtonObj) override;

    void disableAllButtonColliders();
    Routine revealPickedObject(Ref<SceneObject> picked);
    Routine revealRemainingPicks(Ref<SceneObject> picked);
    virtual Routine doPreRevealPickedObjectAnimations(Ref<SceneObject> picked);
    virtual Routine doPostRevealPickedObjectAnimations(Ref<SceneObject> picked);

    Ref<SceneObject> pickButtonTemplate;
    Ref<UILabelStyle> grayedOutStyle;
    Ref<SceneObject> objectThrownAtPick;
    Ref<Animator> characterAnimator;
    std::string CHARACTER_ANIMATION_NAME;
    Ref<Animator> instructionTextAnimator;
    std::string INSTRUCTION_TEXT_OUTRO_ANIM_NAME;
    float THROWN_OBJECT_MOVE_TIME = 0;
    float THROW_OBJECT_TWEEN_DELAY = 0;
    float GAME_END_WAIT_TIME = 0;
    float INTRO_VO_DELAY = 0;
    List<ScatNameToAnimationName> pickAnimationNameMapping;
    List<ScatNameToAnimationName> revealAnimationNameMapping;
    List<int> variantIndexList;

    ScatterPrizes prizes;
    OrderedMap<std::string, std::string> pickAnimationNameDictionary;
    OrderedMap<std::string, std::string> revealAnimationNameDictionary;

private:
    static std::string stateFor(const OrderedMap<std::string, std::string>& states, const std::string& prize);
};

} // namespace casino
