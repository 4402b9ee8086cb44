#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Asks for the first bet on a mystery-gift machine.
class MysteryGiftBaseSelectBetDialog {
public:
    // TODO(rewards): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
