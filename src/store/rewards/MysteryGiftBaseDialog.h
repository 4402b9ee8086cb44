#pragma once

#include "core/Prelude.h"

namespace casino {

/// The dialog in which a mystery gift is opened.
class MysteryGiftBaseDialog {
public:
    // TODO(mystery gifts): there is no dialog yet, so it never shows.
    static inline bool isShowing = false;
};

} // namespace casino
