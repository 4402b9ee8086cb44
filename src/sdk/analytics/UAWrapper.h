#pragma once

#include "core/Prelude.h"

namespace casino {

/// Reports installs and milestones for attribution.
class UAWrapper : public Counted {
public:
    // TODO(attribution): report these. Until then these members answer as an inactive feature would.
    static Shared<UAWrapper> Instance()
    {
        static const auto instance = makeShared<UAWrapper>();
        return instance;
    }
    void OnRegistration() {}
    void OnGameUpdated() {}
};

} // namespace casino
