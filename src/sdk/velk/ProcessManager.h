#pragma once

#include <memory>

namespace sdk {

class IClock;

/// Runs timed jobs.
// TODO(remote calls): it runs nothing yet.
class ProcessManager {
public:
    static std::shared_ptr<ProcessManager> Initialize(std::shared_ptr<IClock> clock)
    {
        return std::make_shared<ProcessManager>();
    }
};

} // namespace sdk
