#pragma once

#include "slots/modules/collections/CumulativeBonusModule.h"

namespace casino {

/// A cumulative bonus whose completed set leads into a portal: the meter switches off and a portal animation plays,
/// with its sounds, before the base game goes on to the bonus. After the bonus the animation is hidden again.
class CumulativeBonusToPortalTransitionModule : public CumulativeBonusModule {
public:
    static void describe(Description<CumulativeBonusToPortalTransitionModule>& type);

    Routine executeOnReelsStoppedCallback() override;
    Routine executeOnBonusGameEnded() override;

    Ref<Animator> portalTransitionAnimator;
    std::string portalTransitionStartAnimName;
    bool playCumulativeSymbolOffBeforeTransition = true;
    AudioListController::AudioInformationList portalTransitionAudio;

private:
    void switchSlotsOff();
};

} // namespace casino
