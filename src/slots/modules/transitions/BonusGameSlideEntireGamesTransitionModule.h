#pragma once

#include "lobby/overlay/OverlayTop.h"
#include "platform/math/Vector.h"
#include "slots/display/SpinPanel.h"
#include "slots/modules/transitions/BaseTransitionModule.h"

namespace casino {

/// Pans the whole base game sideways, as a camera would, while the bonus that has loaded behind it comes into view.
/// The bars slide off the screen meanwhile, and after the bonus the objects stand where they stood before.
class BonusGameSlideEntireGamesTransitionModule : public BaseTransitionModule {
public:
    static void describe(Description<BonusGameSlideEntireGamesTransitionModule>& type);

    Routine executeOnBonusGameEnded() override;
    Routine doTransition() override;

    /// In the order of cameraPanDistance.
    List<Ref<SceneObject>> baseSceneObjectsToSlide;
    /// The world x that each object reaches; one entry more than objects pans the wings too, by the last.
    List<float> cameraPanDistance;
    /// Where each object stood before the first pan.
    List<Vec3> startingPositions;
    bool slideSpinPanelOut = true;
    bool slideFreespinsIntro = false;
    float pauseAfterSlideout = 0;
    OverlayTop::SlideOutDir overlayTopSlideDirection = OverlayTop::SlideOutDir::Up;
    SpinPanel::SpinPanelSlideOutDirEnum spinPanelSlideDirection = SpinPanel::SpinPanelSlideOutDirEnum::Down;

protected:
    void slideGames(float slideAmount);
    void onBackgroundSlideComplete();
};

} // namespace casino
