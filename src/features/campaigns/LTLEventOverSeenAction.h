#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// Tells the server that the player has seen that the likely-to-lapse event is over.
class LTLEventOverSeenAction : public ServerAction {
public:
    LTLEventOverSeenAction();

    static void send();
};

} // namespace casino
