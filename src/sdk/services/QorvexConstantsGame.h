#pragma once

#include "core/Prelude.h"

namespace casino {

/// The game's own settings for the SDK.
class QorvexConstantsGame {
public:
    // TODO(sdk services): the other settings. Until then these members answer as an inactive feature would.
    static inline std::string auth_qid;
    static inline std::string auth_user_id;
    static inline std::string auth_user_hash;
};

} // namespace casino
