#pragma once

#include "platform/engine/Time.h"

namespace sdk {

/// The time and the frames since the app started.
class IClock {
public:
    virtual ~IClock() = default;
    virtual float SecondsSinceStart() const = 0;
    virtual int FrameCountSinceStart() const = 0;
};

/// The engine's real, unscaled time.
class EngineClock : public IClock {
public:
    float SecondsSinceStart() const override { return platform::Time::realTime(); }
    int FrameCountSinceStart() const override { return platform::Time::frameCount(); }
};

} // namespace sdk
