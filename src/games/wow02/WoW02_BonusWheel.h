#pragma once

#include "games/wow/WorldOfWheelsBonus.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The wheel of wow02: ready to spin as the bonus starts, ten slices, one of which the server's stop wins.
class WoW02_BonusWheel : public WorldOfWheelsBonus {
public:
    static constexpr float SLICE_DEGREES = 36;
    static constexpr int HIGHLIGHT_LAYER = 10;

    static void describe(Description<WoW02_BonusWheel>& type);

    void init() override;
    void clickSpinButton();
    void onSwipeStart();
    void onSwipeEnd();
    void setSpinButtonActive(bool theBool);
    Routine endMainGame();

    float restingAngle = 0;
    Shared<WheelPick> pick;
    Shared<WheelSpinner> wheelSpinner;

protected:
    void update() override;

private:
    Ref<SceneObject> makeSpinEffect();

    Ref<SceneObject> bonusWheel;
    Ref<Sprite> wheelSprite;
    Ref<SceneObject> spinButtonEnabled;
    Ref<Label> spinText;
    Ref<Label> instructionText;
    Ref<Label> winAmount;
    List<Ref<Label>> wheelValues;
    Ref<SceneObject> wheeleSpinfx;
    Ref<SceneObject> piePieceHeighlightVFX;
    /// Where a counter-clockwise swipe puts the mirrored spin effect, in the world.
    Vec3 mirroredSpinfxPosition{50.06095f, 0.3320506f, 3.75f};

    Shared<WheelOutcome> wheelOutcome;
    Ref<SceneObject> highlight;
};

} // namespace casino
