#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps the charms meter hidden on the machines that carry it.
// TODO(feature): hide the meters; until then its presence only keeps transitions from showing them again.
class HideCharmsMeterModule : public SlotModule {};

} // namespace casino
