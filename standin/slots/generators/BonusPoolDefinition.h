#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// The entry of the global "bonus_pools" that a bonus pools recipe of a machine stands for: its multipliers, keyed by
/// the multiplier less one as the client reads them, and its wild, which never shows these symbols as its source.
DataNode bonusPoolDefinition(const std::string& machineKey, const DataNode& recipe);

/// The pool's key: the recipe's "pool", or one named after the machine.
std::string bonusPoolKey(const std::string& machineKey, const DataNode& recipe);

} // namespace standin
