#pragma once

#include "core/Prelude.h"

namespace casino {

/// The out-of-credits offer with three packages.
class NeedCreditsMultiDialog {
public:
    // TODO(sales): the three-option offer has no page yet; until then it answers as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
