#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class GameTimer;
class JSON;
class PTRGameBoardDialog;
class UIMeterWidget;

/// The panel at the foot of the board: time left, the current challenge with its progress and award, or the wheel.
class PTRGameBoardCommonUI : public Component {
public:
    static void describe(Description<PTRGameBoardCommonUI>& type);

    void updateTimerText();
    void updateChallengeProgress(Shared<JSON> pathToRichesJson);
    void onClickInfo();
    void onClickClose();
    void showWheelDialog();

protected:
    void onStart() override;
    void onEnable() override;
    void update() override;

private:
    Ref<RichText> timeRemainingText;
    Ref<RichText> currentChallengeProgressLabel;
    Ref<RichText> challengeDescriptionLabel;
    Ref<RichText> rewardDescriptionLabel;
    Ref<RichText> wheelIconLabel;
    Ref<RichText> wheelReadyLabel;
    Ref<UIMeterWidget> progressMeter;
    Ref<Component> progressMeterStretch;
    Ref<Sprite> rewardIconSprite;
    Ref<SceneObject> currentChallengeSection;
    Ref<SceneObject> challengesCompleteSection;
    Ref<SceneObject> currentRewardSection;

    Ref<PTRGameBoardDialog> dialog;
    Shared<GameTimer> textUpdateTimer;
    bool hasStarted = false;
};

} // namespace casino
