#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Presents the linked VIP program.
class LinkedVipProgramDialog {
public:
    // TODO(linked VIP): not built yet; these members answer as an inactive feature would.
    static void onUnpauseCheck(Shared<JSON> data) {}
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
