#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;
class JSON;

/// Shows the multiplier of a purchase.
class BuyCreditsMultiplierDialog {
public:
    // TODO(sales): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialogMissed(const Shared<JSON>& data) {}
    // TODO(sales): spin the wheel of the purchase's multipliers.
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
