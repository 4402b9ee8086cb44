#pragma once

#include "platform/base/Handles.h"
#include "sdk/services/Qid.h"
#include "sdk/util/Snid.h"

#include <string>

namespace sdk {

/// A logged-in session with the service back end.
class ServiceSession {
public:
    // TODO(sdk services): build it from a login. Until then these members answer as an inactive feature would.
    sdk::Qid Qid;
    sdk::Snid Snid{};
    std::string Snuid;
    std::string Token;
    std::string Password;
};

} // namespace sdk
