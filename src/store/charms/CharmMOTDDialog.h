#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces charms.
class CharmMOTDDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
