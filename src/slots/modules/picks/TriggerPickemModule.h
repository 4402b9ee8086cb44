#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"
#include "ui/touch/SkippableWait.h"

#include <optional>

namespace platform {
class Animator;
}

namespace casino {

class LabelWrapperComponent;

/// A mini pick'em over the stopped reels of a free spin on which the trigger symbol lands with the server's award:
/// the player picks one object for more free spins, a multiplier on the rest of the run with its spins, or credits,
/// and the others then show what they held.
class TriggerPickemModule : public SlotModule {
public:
    static constexpr const char* FREESPIN_MINIPICK_INTRO_KEY = "freespin_feature_intro";
    static constexpr const char* FREESPIN_MINIPICK_INIT_VO_KEY = "freespin_minipick_init_vo";
    static constexpr const char* FREESPIN_MINIPICK_BG_KEY = "freespin_minipick_bg";
    static constexpr const char* PICK_ME_SOUND_KEY = "freespin_minipick_pickme";
    static constexpr const char* OBJECT_PICKED_KEY = "freespin_minipick_picked";
    static constexpr const char* REVEAL_CREDITS_KEY = "freespin_minipick_reveal";
    static constexpr const char* REVEAL_FREESPINS_KEY = "freespin_minipick_reveal2";
    static constexpr const char* REVEAL_MULTIPLIER_KEY = "freespin_minipick_reveal3";
    static constexpr const char* OBJECT_REVEAL_VO_KEY = "freespin_minipick_reveal_vo";
    static constexpr const char* REVEAL_OTHERS_KEY = "bonus_portal_reveal_others";
    static constexpr const char* FREESPIN_MINIPICK_END_KEY = "freespin_feature_outro";
    static constexpr const char* FREESPIN_BG_KEY = "freespin";
    static constexpr const char* AWARD_MUTATION_TYPE = "free_spins_award_mutator";
    static constexpr float MUSIC_FADE_OUT = 2;

    /// One pick object, and the award that it shows once revealed.
    struct Pick {
        static void describe(Description<Pick>& type);

        Ref<SceneObject> pickObject;
        Ref<Animator> pickAnimator;
        Ref<LabelWrapperComponent> creditLabel;
        /// Optional: shows the multiplier that the picked object brings, as the badge will show it, so that the
        /// badge's change is told on the object itself.
        Ref<LabelWrapperComponent> multiplierValueLabel;
        Shared<StandardMutation::Pick> pickMutationData;
    };

    static void describe(Description<TriggerPickemModule>& type);

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    virtual Routine endMiniPick();

    void pickSelected(Ref<SceneObject> pick);

    std::string triggerSymbol = "TW";
    Ref<SceneObject> pickingGameParent;
    /// In the order in which the objects not picked are revealed.
    List<Pick> pickData;
    Ref<LabelWrapperComponent> multiplierLabel;
    AnimationListController::AnimationInformationList multiplierTextAnimations;
    AnimationListController::AnimationInformationList prePickAnimations;
    AnimationListController::AnimationInformationList endMiniPickAnimations;
    std::string PICKME_ANIM_NAME = "pickme";
    std::string REVEAL_PICKED_MULTIPLIER_ANIM_NAME = "reveal_multiplier";
    std::string REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME = "reveal_freespins";
    List<std::string> REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY;
    std::string REVEAL_PICKED_CREDITS_ANIM_NAME = "reveal_credits";
    std::string REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME = "reveal_gray_multiplier";
    std::string REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME = "reveal_gray_freespins";
    List<std::string> REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY;
    std::string REVEAL_UNPICKED_CREDITS_ANIM_NAME = "reveal_gray_credits";
    float USER_INPUT_DELAY = 0;
    float MIN_TIME_PICKME = 1;
    float MAX_TIME_PICKME = 3;
    float TIME_BETWEEN_REVEALS = 0.5f;
    float TIME_AFTER_REVEALS = 1;
    float OBJECT_REVEAL_VO_DELAY = 0;

protected:
    enum class Award { Multiplier, FreeSpins, Credits };
    static Award kindOf(const StandardMutation::Pick& award);

    Routine startPickingGame();
    Routine pickMeCallback();
    Routine pickSelectedCoroutine(Pick pick);
    Routine revealPicked(Pick pick);
    Routine revealUnpicked(Pick pick);
    Routine addFreespins(Pick pick);
    Routine increaseMultiplier(int multiplierData);
    Routine addCredits();

    Shared<StandardMutation> mutation;
    List<Pick> picks;
    int multiplier = 0;
    int64_t initialMultiplierValue = 0;
    bool endPickingGame = true;
    std::optional<CoroutineRepeater> pickMeController;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    bool inputEnabled = true;

private:
    /// Multiplies a credit award by the bet and shows it, or logs that it is none.
    bool showCredits(const Pick& pick);
    static std::string freeSpinsState(const std::string& name, const List<std::string>& byCount, int freeSpins);
};

} // namespace casino
