#pragma once

#include "slots/modules/collections/CumulativeBonusToPortalTransitionModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// The meter of lis01, which dresses each arrival and the completed set in animations of its own.
class Lis01CumulativeBonusModule : public CumulativeBonusToPortalTransitionModule {
public:
    static void describe(Description<Lis01CumulativeBonusModule>& type);

    Routine playBonusAcquiredAnimations() override;
    Routine playCumulativeSymbolAcquiredAnim(Ref<Animator> slot, Shared<SlotSymbol> symbol) override;

    bool disableFlyingSymbolOnLanding = false;
    AnimationListController::AnimationInformation winAnimation;
    AnimationListController::AnimationInformation celebrateAnimation;
    AnimationListController::AnimationInformation idleAnimation;
};

} // namespace casino
