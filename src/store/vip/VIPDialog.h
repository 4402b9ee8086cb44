#pragma once

#include "core/Prelude.h"

namespace casino {

/// Explains the VIP levels.
class VIPDialog {
public:
    // TODO(vip): not built yet; these members answer as an inactive feature would.
    static void showDialog(bool isFromWelcome, bool showImmediately) {}
};

} // namespace casino
