#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Congratulates a player who has joined the shared VIP program, and pays the incentive.
class LinkedVIPCongrats {
public:
    // TODO(linked VIP): the congratulations dialog is not built; until then nothing opens.
    static void showDialog(Shared<JSON> data, const std::string& motdKey, const std::string& eventId) {}
};

} // namespace casino
