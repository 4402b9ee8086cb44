#pragma once

#include "bonus/modular/PickingGameRevealModule.h"
#include "bonus/picking/configurable/JackpotLabel.h"

namespace casino {

/// Reveals a pick that ends the picking or is a marked bad card, and greys the bad leftovers.
class PickingGameBadPickModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameBadPickModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    std::string REVEAL_ANIMATION_NAME = "revealBad";
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealBadGray";
    std::string REVEAL_AUDIO = "pickem_reveal_bad";
    float REVEAL_AUDIO_DELAY = 0;
    std::string REVEAL_AUDIO_VO = "pickem_reveal_bad_vo";
    float REVEAL_VO_DELAY = 0;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
};

} // namespace casino
