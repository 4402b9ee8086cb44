#pragma once

#include <cstdint>
#include <string>

namespace standin {
class StandIn;
}

namespace casino {

/// Has the stand-in's economy service grant the player coins under a new transaction identifier, and begins the
/// economy library's transaction that claims them with that identifier, adding the coins: what a game does with a
/// grant that its server made. The caller commits or incurs it. Without an identifier of the caller's, a new one.
std::string beginClaim(const standin::StandIn& server, int64_t coins, std::string id = {});

} // namespace casino
