#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class World;
} // namespace standin

namespace standin::Jackpots {

/// Every shared progressive jackpot: those of the global table, and each machine record's own, which carry that
/// machine alone.
List<DataNode> all(const World& world);
/// The jackpots that a spin of the machine plays for, the buy-credits jackpot left out.
List<DataNode> carriedBy(const World& world, const std::string& machineKey);

} // namespace standin::Jackpots
