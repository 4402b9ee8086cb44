#pragma once

#include "sdk/services/ServiceSession.h"

namespace sdk {

class ProcessManager;

/// The gateway's batched remote-call client.
// TODO(remote calls): it sends nothing yet.
class VelkClientV2 {
public:
    static std::shared_ptr<VelkClientV2> Initialize(std::shared_ptr<ProcessManager> processManager)
    {
        return Instance();
    }
    static std::shared_ptr<VelkClientV2> Instance() { return std::make_shared<VelkClientV2>(); }
    void SetToUserContext(const SessionPtr& session) {}
};

} // namespace sdk
