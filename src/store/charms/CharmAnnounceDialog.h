#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that won charms now wait in the inbox.
class CharmAnnounceDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey, bool isTestMode) {}
};

} // namespace casino
