#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "bonus/picking/PickingGameBase.h"

namespace casino {

/// The base of a picking bonus that plays an outcome of type T. What a pick does is the game's own routine.
template <typename T>
class PickingGame : public PickingGameBase {
public:
    void init() override { init(storedOutcome().template as<T>()); }

    virtual void init(const Shared<T>& passedOutcome)
    {
        outcome = passedOutcome;
        setUpScreen();
    }

    Shared<T> outcome;
};

} // namespace casino
