#pragma once

#include "core/Prelude.h"

namespace casino {

/// Celebrates the jackpot that a purchase has won.
class BuyCreditsProgressiveWinDialog {
public:
    // TODO(sales): show the dialog.
    static void showDialog(int64_t credits) {}
};

} // namespace casino
