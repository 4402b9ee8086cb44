#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Announces a new machine of the VIP room.
class VIPNewGameDialog {
public:
    // TODO(vip): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
