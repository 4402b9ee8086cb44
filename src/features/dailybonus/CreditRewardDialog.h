#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Grants an incentive's credits.
class CreditRewardDialog {
public:
    // TODO(feature): show the grant and credit it; until then nothing shows.
    static void showDialog(int64_t credits) {}
};

} // namespace casino
