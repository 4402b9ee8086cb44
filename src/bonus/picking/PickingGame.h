#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "bonus/picking/PickingGameBase.h"

namespace casino {

/// The base of a picking bonus that plays an outcome of type T. What a pick does is the game's own routine.
/// A family of games that shares code beyond PickingGameBase gives that code as the Base.
template <typename T, typename Base = PickingGameBase>
class PickingGame : public Base {
public:
    void init() override { init(this->storedOutcome().template as<T>()); }

    virtual void init(const Shared<T>& passedOutcome)
    {
        outcome = passedOutcome;
        this->setUpScreen();
    }

    Shared<T> outcome;
};

} // namespace casino
