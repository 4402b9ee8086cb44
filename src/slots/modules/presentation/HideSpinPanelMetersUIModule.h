#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps the spin panel's feature meters hidden on the machines that carry it.
// TODO(feature): hide the meters; until then its presence only keeps transitions from showing them again.
class HideSpinPanelMetersUIModule : public SlotModule {};

} // namespace casino
