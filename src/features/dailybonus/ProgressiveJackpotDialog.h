#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Celebrates a progressive jackpot that the player has won.
class ProgressiveJackpotDialog {
public:
    // TODO(reward notices): show the dialog.
    static void showDialog(const Shared<JSON>& json) {}
};

} // namespace casino
