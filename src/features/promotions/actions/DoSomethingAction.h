#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimer;
class GameTimerRange;

/// What an action string names. One object serves every string with its key.
class DoSomethingAction {
public:
    using Parameter = const std::string&;

    virtual ~DoSomethingAction() = default;

    virtual void doAction(Parameter parameter) = 0;

    /// The countdown that a carousel slide shows.
    virtual Shared<GameTimer> getTimer(Parameter parameter);

    /// Whether the action may be offered to the player now.
    virtual bool getIsValidToSurface(Parameter parameter) { return true; }
    virtual bool getIsValidParameter(Parameter parameter) { return true; }
    virtual void onDeactivateCarouselSlide(Parameter parameter) {}
    virtual void onActivateCarouselSlide(Parameter parameter) {}

protected:
    static Shared<GameTimer> endOf(const Shared<GameTimerRange>& range);
};

} // namespace casino
