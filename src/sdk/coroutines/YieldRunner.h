#pragma once

#include "platform/scene/Component.h"
#include "sdk/util/Action.h"

namespace sdk {

struct Yielded;

/// The scene component on which custom coroutines have the engine do its own waits for them.
class YieldRunner : public platform::Component {
public:
    /// Waits as the instruction says, then calls back.
    static platform::Routine RunYieldInstruction(const Yielded& instruction, Action callback);

    /// Destroys the runner's object: from a delayed call, or now.
    void Kill();
    void SafeKill();
};

} // namespace sdk
