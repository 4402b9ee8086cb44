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

    bool hasNothingToPlay() const override
    {
        // A board dealt its picks at the start has nothing to play when it is dealt none. One played in rounds may
        // take each round's picks as it reaches it, and a game that reads another outcome holds none of this kind.
        if constexpr (requires(const T& dealt) { dealt.entryCount(); }) {
            const Shared<BaseBonusGameOutcome> stored = this->storedOutcomeIfAny();
            const Shared<T> dealt = stored ? stored.template as<T>() : nullptr;
            return dealt && dealt->entryCount() == 0;
        } else {
            return false;
        }
    }

    virtual void init(const Shared<T>& passedOutcome)
    {
        outcome = passedOutcome;
        this->setUpScreen();
    }

    Shared<T> outcome;
};

} // namespace casino
