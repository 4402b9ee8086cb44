#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The dialog with the big-slice wheel.
class BigSliceDialog {
public:
    // TODO(big slice): there is no dialog yet, so it never shows.
    static inline bool isShowing = false;
    static void showDialog(const Shared<JSON>& outcome) {}
};

} // namespace casino
