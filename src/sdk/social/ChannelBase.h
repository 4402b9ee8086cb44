#pragma once

#include "platform/base/Handles.h"
#include "sdk/services/ServiceSession.h"

#include <string>

namespace sdk {

/// One way of logging in.
class ChannelBase {
public:
    // TODO(social login): connect. Until then these members answer as an inactive feature would.
    bool IsConnected() const { return false; }
    platform::Shared<ServiceSession> Session() const { return nullptr; }
};

} // namespace sdk
