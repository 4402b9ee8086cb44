#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Fetches the global data.
class LoadGlobalData {
public:
    // TODO(startup): derive the address and the version. Until then these members answer as an inactive feature would.
    static void setGlobalDataURL(const Shared<JSON>& data) {}
    static std::string getGlobalDataVersion() { return {}; }
};

} // namespace casino
