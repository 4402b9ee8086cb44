#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

#include <optional>

namespace casino {

/// One look of a jackpot increase; each is used once.
struct JackpotIncreaseRevealInformation {
    static void describe(Description<JackpotIncreaseRevealInformation>& type);

    std::string REVEAL_ANIM_NAME;
    std::string REVEAL_GRAY_ANIM_NAME;
    float REVEAL_CREDITS_DELAY = 0;
    std::string REVEAL_CREDITS_ANIM_NAME;
    std::string REVEAL_VO_AUDIO;
    float REVEAL_VO_DELAY = 0.25f;
};

/// Reveals a pick that raises the round's jackpot, with a look drawn from a set, and then the credits it pays.
class PickingGameIncreaseJackpotAndCreditsModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameIncreaseJackpotAndCreditsModule>& type);

    using JackpotRevealInformation = JackpotIncreaseRevealInformation;

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
    /// Draws a look and takes it out of the set; none when the draw finds an empty one, or the set is used up.
    virtual std::optional<JackpotRevealInformation> getCurrentRevealInfo();

    /// An element left unset in the template is empty, and is never drawn as a look.
    List<std::optional<JackpotRevealInformation>> jackpotIncreaseRevealInfo;
    std::string REVEAL_AUDIO = "pickem_advance_multiplier";
    float REVEAL_AUDIO_DELAY = 0;
    std::string REVEAL_VO = "pickem_advance_multiplier_vo";
    float REVEAL_VO_DELAY = 0;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    std::string MAX_MULTIPLIER_REACHED_AUDIO = "pickem_reached_max_multiplier";
    float MAX_MULTIPLIER_REACHED_AUDIO_DELAY = 0;
    std::string MAX_MULTIPLIER_REACHED_VO = "pickem_reached_max_multiplier_vo";
    float MAX_MULTIPLIER_REACHED_VO_DELAY = 0;
    bool useMultiplierLabel = false;
    AnimationListController::AnimationInformationList increaseJackpotAnimationList;
    int maxNumberOfMultipliers = 0;
    std::optional<JackpotRevealInformation> currentRevealInfo;
    int currentNumberOfMultiplierRevealed = 0;
    int64_t currentJackpotValue = 0;
};

} // namespace casino
