#pragma once

#include "core/Prelude.h"

namespace casino {

/// The list of every kind of charm and what it does.
class CharmsLegendDialog {
public:
    // TODO(charms): show the list, and switch the inbox's legend button back on as it closes. Until then it answers
    // as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
