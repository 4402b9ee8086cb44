#pragma once

#include "core/Prelude.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// The animations of a reel that goes from one height to another.
struct ReelExpansionAnimation {
    static void describe(Description<ReelExpansionAnimation>& type);

    int fromHeightValue = 0;
    int toHeightValue = 0;
    AnimationListController::AnimationInformationList preExpansionAnimationInfo;
    AnimationListController::AnimationInformationList animationInfo;
};

} // namespace casino
