#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Shows that a likely-to-lapse challenge is complete.
class LTLDialogComplete {
public:
    // TODO(feature): show the dialog; until then nothing shows.
    static void showDialog(const Shared<JSON>& data, bool showImmediately) {}
};

} // namespace casino
