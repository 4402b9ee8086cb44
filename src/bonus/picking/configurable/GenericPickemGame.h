#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"

namespace casino {

class NewBaseBonusGameOutcome;
class PickemOutcome;
class WheelOutcome;

/// The configurable pick'em game over a starting outcome of type T. All of its play is in GenericPickemGameCore.
template <typename T>
class GenericPickemGame : public PickingGame<T, GenericPickemGameCore> {
public:
    using PickingGame<T, GenericPickemGameCore>::init;
    void init() override { GenericPickemGameCore::init(); }
    /// Empty when the starting outcome holds no pick, or the first round's named outcome is missing.
    bool hasNothingToPlay() const override
    {
        return PickingGame<T, GenericPickemGameCore>::hasNothingToPlay() || GenericPickemGameCore::hasNothingToPlay();
    }

protected:
    Shared<BaseBonusGameOutcome> startingOutcome() const override { return this->outcome; }
    void clearStartingOutcome() override { this->outcome = nullptr; }
    void initWithStartingOutcome() override { PickingGame<T, GenericPickemGameCore>::init(); }
};

class GenericPickemOutcomePickemGame : public GenericPickemGame<PickemOutcome> {};
class GenericWheelOutcomePickemGame : public GenericPickemGame<WheelOutcome> {};
class GenericNewBaseBonusGameOutcomePickemGame : public GenericPickemGame<NewBaseBonusGameOutcome> {};
/// The one that round components refer to.
class GenericPickemGameGO : public GenericPickemGame<BaseBonusGameOutcome> {};

} // namespace casino
