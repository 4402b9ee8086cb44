#pragma once

#include "platform/base/Handles.h"

#include <string>

namespace economy {

/// The economy library's entry point.
class EconomyManager {
public:
    // TODO(economy): start the library. Until then these members answer as an inactive feature would.
    static EconomyManager& GetInstance()
    {
        static EconomyManager manager;
        return manager;
    }
    bool HasInitialized() const { return false; }
    std::string GetQid() const { return {}; }
    int GetSnid() const { return 0; }
};

} // namespace economy
