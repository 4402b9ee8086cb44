#pragma once

#include "platform/scene/Component.h"

namespace sdk {

/// The scene component that hosts the task library's engine routines.
class EngineTaskRunner : public platform::Component {
public:
    /// The runner, made when there is none.
    static platform::Ref<EngineTaskRunner> GetInstance();

    /// The runner, or none.
    static platform::Ref<EngineTaskRunner> Instance();
};

} // namespace sdk
