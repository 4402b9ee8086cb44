#pragma once

#include "platform/math/Vector.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/modules/transitions/BaseTransitionModule.h"
#include "slots/modules/transitions/TransitionFades.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Carries the machine into its bonus by fading the base game out: its symbols, the objects that the template lists,
/// and as set the wings, the top bar and the spin panel. After the bonus everything shows again, fully opaque.
class BonusGameFadeTransition : public BaseTransitionModule, public TransitionFadeFields {
public:
    static void describe(Description<BonusGameFadeTransition>& type);

    BonusGameFadeTransition() { shouldFadeSymbols = true; }

    Routine executeOnBonusGameEnded() override;
    Routine doTransition() override;

    AnimationListController::AnimationInformationList objectsToAnimate;

protected:
    void onStart() override;

    Routine fadeOutBackgrounds();

    /// What the way in started on this module, which the base game's rest holds still.
    List<Shared<RuxoCoroutine>> fades;

private:
    void gatherSymbolsToFade();
    void restoreBaseGame();
};

} // namespace casino
