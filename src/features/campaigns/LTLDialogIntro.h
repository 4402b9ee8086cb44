#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Shows a likely-to-lapse challenge to a player who may leave.
class LTLDialogIntro {
public:
    // TODO(feature): show the dialog; until then nothing shows.
    static void showDialog(bool showImmediately) {}
};

} // namespace casino
