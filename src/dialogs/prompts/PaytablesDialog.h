#pragma once

#include "core/Prelude.h"

namespace casino {

/// The machine's pay table.
class PaytablesDialog {
public:
    // TODO(dialogs): not built yet; these members answer as an inactive feature would.
    static void showDialog(bool showImmediately) {}
};

} // namespace casino
