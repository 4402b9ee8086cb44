#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/math/Color.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class SkippableWait;
class WinLabelCounts;

/// A car chase and a helicopter: shot cars hide credits, the end of the chase, or the way on to the helicopter,
/// whose one shot target pays its credits, or is the pilot who pays every other target.
class Chopper : public ChallengeGame {
public:
    static void describe(Description<Chopper>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;

    void init() override;
    void SetCollidersTo(bool isEnabled);

private:
    void onPickSelected(const Ref<SceneObject>& button);
    void onTargetSelected(const Ref<SceneObject>& button);
    void changeTint(const Ref<SceneObject>& gameObj);
    void resetTint(const Ref<SceneObject>& gameObj);
    Routine shootCar(Ref<SceneObject> button);
    Routine revealOtherCars(bool endGame);
    Routine startHelicopterGame();
    Routine revealOtherTargets();

    void placeMarker(const Ref<SceneObject>& marker, const Ref<Label>& revealText, bool greyed);
    void payAndCount(int64_t credits, const Ref<Label>& label);

    List<Ref<SceneObject>> carButtons;
    List<Ref<Label>> carRevealTexts;
    List<std::string> gunShotAnimations;
    Ref<ClipPlayer> gunShotAnimationRoot;
    List<Ref<SceneObject>> explosionTemplates;
    Ref<SceneObject> topOverlayText;
    Ref<SceneObject> chopperPickText;
    Ref<SceneObject> gunShotTemplate;
    List<Ref<SceneObject>> heliButtons;
    List<Ref<Label>> heliRevealTexts;
    List<Ref<SceneObject>> bulletMarks;
    Ref<Label> winCarLabel;
    Ref<Label> winHeliLabel;
    Color pressTintColor = Color::grey();
    Ref<SceneObject> carGame;
    Ref<SceneObject> helicopterGame;
    Ref<SceneObject> carEndGameGamObject;
    Ref<SceneObject> carAdvanceToBonusSceneObject;
    Ref<SceneObject> heliWinsAllSceneObject;

    Shared<PickemOutcome> pickemMainOutcome;
    Shared<PickemOutcome> pickemChopperOutcome;
    std::string brakkusSprite = "T201_HeliBrakkus_m";
    bool heliCollectAll = false;
    Color releaseTintColor = Color::white();
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
};

} // namespace casino
