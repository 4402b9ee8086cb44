#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Collects the reward for a VIP player's phone number.
class VIPPhoneCollectRewardDialog {
public:
    // TODO(feature): show the collection; until then nothing shows.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
