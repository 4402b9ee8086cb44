#pragma once

#include "core/Prelude.h"

namespace casino {

/// Reveals a charm that was won.
class CharmWonDialog {
public:
    // TODO(charms): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
