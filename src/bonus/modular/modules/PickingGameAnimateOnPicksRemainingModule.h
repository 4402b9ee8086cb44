#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays its animations when the picks left come to one of its counts, going down or, if asked, up.
class PickingGameAnimateOnPicksRemainingModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameAnimateOnPicksRemainingModule>& type);

    bool needsToExecuteOnAdvancePick() override;
    Routine executeOnAdvancePick() override;

    List<int> targetPickCounts;
    bool onPicksDecreasing = true;
    AnimationListController::AnimationInformationList animationInfoList;
};

} // namespace casino
