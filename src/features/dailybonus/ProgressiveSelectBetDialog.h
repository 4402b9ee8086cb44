#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Asks for the first bet on a jackpot machine.
class ProgressiveSelectBetDialog {
public:
    // TODO(jackpot notices): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
