#pragma once

#include "lobby/options/LobbyOptionButtonMultiProgressive.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GameTimer;
class LobbyOption;

/// A tile that shows its machine's three jackpots in turn, on two signs that flip over.
class LobbyOptionButtonMultiProgressiveJXT : public LobbyOptionButtonMultiProgressive {
public:
    static void describe(Description<LobbyOptionButtonMultiProgressiveJXT>& type);

    static constexpr int JACKPOT_COUNT = 3;
    static constexpr float CYCLE_TIME = 2;
    static constexpr float ROTATE_TIME = 0.35f;

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

    List<Ref<RichText>> headerLabels;

protected:
    void update() override;

private:
    void setLabelCycle(bool doAnimation);

    /// The sides change while the boxes stand edge-on.
    Routine setActiveAfterHalfRotate();
    void showCurrentSide();
    void turnBoxes(float angle);

    Ref<SceneObject> headerBox;
    Ref<SceneObject> valueBox;
    Shared<GameTimer> cycleTimer;
    int cycleIndex = 0;
    int labelIndex = 0;
};

} // namespace casino
