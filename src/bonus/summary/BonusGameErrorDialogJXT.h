#pragma once

#include "bonus/summary/BonusGameErrorDialog.h"

namespace casino {

/// The missed-bonus dialog of the edition whose template lays its line out already centred.
class BonusGameErrorDialogJXT : public BonusGameErrorDialog {};

} // namespace casino
