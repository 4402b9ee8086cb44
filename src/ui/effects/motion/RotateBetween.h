#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class GameTimer;

/// Turns its object at one rate and then at another, for ever.
class RotateBetween : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RotateBetween>& type);

protected:
    void update() override;

private:
    Vec3 eulerAnglesOne;
    Vec3 eulerAnglesTwo;
    /// Multiplies the rates, and is also the seconds of each phase.
    float speed = 1;
    bool isBackwards = false;
    Shared<GameTimer> rotationTimer;
};

} // namespace casino
