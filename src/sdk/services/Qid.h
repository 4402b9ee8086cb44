#pragma once

#include "platform/base/Handles.h"

#include <string>

namespace sdk {

/// A player's id on the service back end.
class Qid {
public:
    // TODO(sdk services): parse and compare ids. Until then these members answer as an inactive feature would.
    std::string toString() const { return value.empty() ? "not set" : value; }
    std::string value;
};

} // namespace sdk
