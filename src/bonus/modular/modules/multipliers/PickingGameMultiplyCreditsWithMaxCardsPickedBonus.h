#pragma once

#include "bonus/modular/modules/multipliers/PickingGameMultiplyCreditsModule.h"

namespace casino {

class LabelWrapperComponent;
class PickingGameCreditPickItem;

/// A multiply-credits board whose outcome adds a bonus multiplier on the pick one before its card limit.
class PickingGameMultiplyCreditsWithMaxCardsPickedBonus : public PickingGameMultiplyCreditsModule {
public:
    static void describe(Description<PickingGameMultiplyCreditsWithMaxCardsPickedBonus>& type);

    bool shouldIncreaseCurrentMultiplier(Shared<ModularChallengeGameOutcomeEntry> entry) override;
    int getBonusMultiplier(Shared<ModularChallengeGameOutcomeEntry> entry) override;

    std::string REACHED_MAX_MULTIPLIER_SOUND;
};

} // namespace casino
