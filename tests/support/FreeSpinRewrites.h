#pragma once

#include "core/Prelude.h"

namespace casino {

class FreeSpinGame;

/// The free spins' next outcome, its mutations swapped for `mutations` (a JSON array, or empty for none). Only what the
/// client stages changes: the wins that the server booked stay as they were.
void rewriteNextMutations(const Ref<FreeSpinGame>& game, const std::string& mutations);

} // namespace casino
