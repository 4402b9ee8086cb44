#pragma once

#include "core/Prelude.h"

namespace casino {

class SlotOutcome;

/// The base of what the server has decided for one bonus game.
class BaseBonusGameOutcome : public Counted {};

} // namespace casino
