#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

class JSON;

/// The spins of a free-spin bonus.
class FreeSpinsOutcome : public GenericBonusGameOutcome<SlotOutcome> {
public:
    explicit FreeSpinsOutcome(const Shared<SlotOutcome>& baseOutcome);

    Shared<JSON> paytable;
    /// The reel set with which each layer begins.
    OrderedMap<int, std::string> freeSpinInitialReelSet;
    List<Shared<JSON>> reelInfo;
};

} // namespace casino
