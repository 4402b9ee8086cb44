#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Offers to share a big win.
class BigWinDialog {
public:
    // TODO(sharing): not built yet; these members answer as an inactive feature would.
    struct Input {
        int64_t betAmount = 0;
        int64_t winAmount = 0;
        std::string slotsGameKeyName;
        std::string vipStatusName;
    };
    static void showDialog(const Shared<Dict>& args) {}
};

} // namespace casino
