#pragma once

#include "platform/scene/Awaitable.h"

namespace casino {

using namespace platform;

/// A value that a routine yields to say when it wants to go on.
class IRuxoYieldInstruction : public Awaitable {
public:
    virtual bool isFinished() const = 0;
    virtual void setPaused(bool paused) {}

    /// Called when a routine yields the instruction, in each of its steps while it waits, and when it moves on.
    virtual void start() {}
    virtual void update(float deltaTime) {}
    virtual void finish() {}

    bool isDone() const final { return isFinished(); }
    bool pollWait(float deltaTime) override;
    void beginWait() final { start(); }
    void endWait() final { finish(); }
    void pauseWait(bool paused) final { setPaused(paused); }
};

} // namespace casino
