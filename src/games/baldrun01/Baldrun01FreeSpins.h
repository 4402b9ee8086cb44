#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class LabelWrapperComponent;

/// The free spins of the reels-out cascade machine, which show spins won during the run as an award of their own: the
/// number on a label, an animation between two pauses, and the spins added to those left.
class Baldrun01FreeSpins : public TumbleFreeSpinGame {
public:
    static void describe(Description<Baldrun01FreeSpins>& type);

    Routine showUpdatedSpins(int numberOfSpins) override;

    /// May be left empty: without a target animator it plays nothing.
    AnimationListController::AnimationInformation freespinAwardAnimation;
    float postAwardPause = 0;
    Ref<LabelWrapperComponent> amountTextLabel;
    float preAwardPause = 0;
};

} // namespace casino
