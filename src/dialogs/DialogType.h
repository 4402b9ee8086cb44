#pragma once

#include "core/Prelude.h"

namespace casino {

/// A kind of dialog.
class DialogType {
public:
    // TODO(dialogs): not built yet; these members answer as an inactive feature would.
    static void populateAll() {}
};

} // namespace casino
