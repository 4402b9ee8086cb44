#pragma once

#include "core/Prelude.h"

namespace casino {

class InitializationManager;

/// A manager that is started once the managers that it depends on have reported completion.
class IDependencyInitializer {
public:
    virtual ~IDependencyInitializer() = default;

    /// The descriptions of the managers to wait for.
    virtual List<std::string> GetDependencies() const = 0;
    /// The manager answers with mgr.InitializationComplete(this) exactly once, now or in a later frame.
    virtual void Initialize(InitializationManager& mgr) = 0;
    /// The manager's class name.
    virtual std::string description() const = 0;
};

} // namespace casino
