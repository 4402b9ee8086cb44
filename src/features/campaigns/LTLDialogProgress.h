#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Shows the progress of a likely-to-lapse challenge.
class LTLDialogProgress {
public:
    // TODO(feature): show the dialog; until then nothing shows.
    static void showDialog(bool showStars, bool showImmediately) {}
};

} // namespace casino
