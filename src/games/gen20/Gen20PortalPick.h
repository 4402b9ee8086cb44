#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class LabelWrapperComponent;

/// One banner of the castle's choice: its animator's states and the spins and wilds it offers.
class Gen20PortalPick : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Gen20PortalPick>& type);

    Ref<Animator> animator;
    Ref<LabelWrapperComponent> spinsLabel;
    Ref<LabelWrapperComponent> wildsLabel;
    std::string pickMeAnimName = "gen20_pickme";
    float pickMeAnimLength = 1;
    std::string revealAnimName = "gen20_reveal";
    float revealAnimLength = 0.183f;
    std::string revealGreyAnimName = "gen20_grey";
    float revealGreyAnimLength = 0.183f;
    std::string pickMeSound = "bonus_portal_pickme";
};

} // namespace casino
