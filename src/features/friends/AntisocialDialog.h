#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Asks a guest to log in with a social network.
class AntisocialDialog {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
