#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Lets the player choose the charms that come with a purchase.
class CharmSelectDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
