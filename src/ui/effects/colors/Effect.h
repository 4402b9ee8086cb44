#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The base of the effects that code adds to an object, sets up once, and then leaves to run.
class Effect : public RuxoCoroutineBehaviour {
public:
    virtual bool isFinished() const { return !sceneObject(); }

    std::string effectName;

protected:
    virtual void updateEffect() {}

    void update() override;

    /// The speed without its sign. At 0 the effect would stand still for ever, so `instantRate` is taken instead.
    static float usableRate(float speed, const std::string& kind = "transition", float instantRate = 1);

    bool readyToUpdate = false;
};

} // namespace casino
