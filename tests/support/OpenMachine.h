#pragma once

#include "standin/StandIn.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/features/MachineAccess.h"
#include "standin/slots/MachineRecord.h"

namespace casino {

/// Opens the machine for good to the stand-in's latest player, as a tester's key does, unless it is open to them
/// already. The lobby leads only into machines that the player may play, and the server refuses spins on any other,
/// so a test that goes straight into a machine opens it first.
inline void openMachineForGood(standin::StandIn& server, const std::string& machine)
{
    server.withPlayer([&](standin::Player& player) {
        if (standin::MachineAccess::whyClosed(player, standin::MachineRecord(machine, player.world.content)))
            player.state("slots")[machine]["is_permanent_unlock"] = true;
    });
}

} // namespace casino
