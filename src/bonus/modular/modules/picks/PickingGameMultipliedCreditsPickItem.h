#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

class LabelWrapperComponent;

/// What a pick plays when the running multiplier multiplies its credits.
class PickingGameMultipliedCreditsPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameMultipliedCreditsPickItem>& type);

    Routine playMultipliedEffects(int multiplierValue);

    Ref<LabelWrapperComponent> multiplierLabel;
    AnimationListController::AnimationInformationList creditMultiplyAnimations;
};

} // namespace casino
