#pragma once

#include "core/Prelude.h"

namespace casino {

/// Help and settings.
class HelpDialog {
public:
    // TODO(dialogs): not built yet; these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
