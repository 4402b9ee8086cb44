#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Shows that a likely-to-lapse challenge is over.
class LTLDialogOver {
public:
    // TODO(feature): show the dialog; until then nothing shows.
    static void showDialog(bool showImmediately) {}
};

} // namespace casino
