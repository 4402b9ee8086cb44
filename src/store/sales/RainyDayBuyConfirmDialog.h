#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player what the rainy-day fund's purchase brought.
class RainyDayBuyConfirmDialog {
public:
    // TODO(rainy day): show the confirmation and acknowledge the purchase with its event id.
    static void showDialog(int64_t credits, const std::string& eventId) {}
};

} // namespace casino
