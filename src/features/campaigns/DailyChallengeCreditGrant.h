#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The grant of a finished daily challenge's reward.
class DailyChallengeCreditGrant {
public:
    // TODO(feature): show the grant and credit it; until then nothing shows.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
