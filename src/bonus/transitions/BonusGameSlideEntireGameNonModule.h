#pragma once

#include "bonus/transitions/BonusGameTransitionBaseNonModule.h"

namespace casino {

class ReelGameBackground;

/// Slides the parts of a bonus into place, each from its own distance.
class BonusGameSlideEntireGameNonModule : public BonusGameTransitionBaseNonModule {
public:
    static void describe(Description<BonusGameSlideEntireGameNonModule>& type);

    void doTransition() override;
    /// From 1, where the slide starts, to 0, in place.
    void slideGames(float slideAmount);
    void onBackgroundSlideComplete();

    /// The background's wings join these as the last.
    List<Ref<SceneObject>> freeSpinObjectsToSlide;
    List<Ref<SceneObject>> freeSpinObjectsToActivate;
    /// Where each part starts. The last distance also serves the parts beyond it.
    List<float> cameraPanDistance;
    Ref<ReelGameBackground> background;
    bool USE_LOCAL_POSITION_FOR_BG_TWEEN = false;
    float TRANSITION_SLIDE_TIME = 0;
    bool isVerticalSlide = false;
    bool activateObjectsAfterTransition = false;
    bool slideUpSpinPanel = false;
    bool isTransitionComplete = false;

protected:
    void onStart() override;

private:
    float distanceOf(int part) const;
};

} // namespace casino
