#pragma once

#include "platform/base/Counted.h"

namespace platform {

/// Something that a routine can yield and wait for, such as a web request or another routine.
class Awaitable : public Counted {
public:
    virtual bool isDone() const = 0;

    /// Called once a step by the waiting routine, which goes on when this is true.
    virtual bool pollWait(float deltaTime) { return isDone(); }

    virtual void beginWait() {}
    virtual void endWait() {}
    virtual void pauseWait(bool paused) {}
};

} // namespace platform
