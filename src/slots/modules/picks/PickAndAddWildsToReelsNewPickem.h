#pragma once

#include "bonus/picking/PickGameButtonNew.h"

namespace casino {

/// A pick object of the newer pick-and-add-wilds stage: the number it reveals, and one of two captions under it.
class PickAndAddWildsToReelsNewPickem : public PickGameButtonNew {
public:
    static void describe(Description<PickAndAddWildsToReelsNewPickem>& type);

    /// Shown when the reveal adds wilds. A stage may go without it.
    Shared<LabelWrapper> addWildsLabel;
    /// Shown when the reveal is the last spin.
    Shared<LabelWrapper> lastWildLabel;
};

} // namespace casino
