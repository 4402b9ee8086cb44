#pragma once

#include "core/Prelude.h"

namespace casino {

/// The JXT edition's level-up dialog.
class LevelUpDialogJXT {
public:
    // TODO(levelup): not built yet; these members answer as an inactive feature would.
    static void preloadBackgroundTexture() {}
};

} // namespace casino
