#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Tells the player of charms that the server has granted.
class CharmUpdateDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
