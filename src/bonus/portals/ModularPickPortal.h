#pragma once

#include "bonus/modular/ModularChallengeGame.h"

namespace casino {

/// The choose-your-bonus screen played as a modular game's picking round.
// TODO(feature): the portal's own outcome and the start of the won bonus; until then no template uses it.
class ModularPickPortal : public ModularChallengeGame {};

} // namespace casino
