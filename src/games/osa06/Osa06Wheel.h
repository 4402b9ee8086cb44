#pragma once

#include "games/gen09/gen09WheelTikiGame.h"

namespace casino {

/// The haunted-forest twin of the tiki wheel: a flying monkey brings the wheel in, and a character slice hands over
/// to the character jackpot picks.
class Osa06Wheel : public gen09WheelTikiGame {
public:
    static void describe(Description<Osa06Wheel>& type);

    static constexpr float TIME_TO_MOVE_MONKEY_OFF = 0.45f;

    Osa06Wheel();

    void hideMonkey();

    Ref<SceneObject> monkeyObjToSlideOut;

protected:
    Routine doIntroAnimation() override;
    void handCharacterToPickingGame(int character, int64_t jackpot) override;
};

} // namespace casino
