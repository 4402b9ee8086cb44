#pragma once

#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// The base game of a cascade machine that goes into its bonus by sliding the spin panel away, widening its wings to
/// the whole screen and carrying its reels out of view.
class Baldrun01 : public TumbleSlotBaseGame {
public:
    static void describe(Description<Baldrun01>& type);

    static constexpr float SPIN_PANEL_SLIDE_TIME = 0.5f;

    void goIntoBonus() override;

    AnimationListController::AnimationInformation reelsOutAnimation;

    /// How long the panel takes to slide away: the usual time, scaled by how tall the wings stand on this screen.
    float spinPanelSlideTime() const;

protected:
    Routine goIntoBonusRoutine();
};

} // namespace casino
