#pragma once

#include "bonus/outcomes/CorePickData.h"
#include "core/Prelude.h"

namespace casino {

class JSON;

/// One pick of a bonus that is played in rounds.
class BasePick : public CorePickData {
public:
    BasePick() = default;
    /// A group, when there is one, decides in place of the card whether the round or the game ends.
    BasePick(const Shared<JSON>& card, const Shared<JSON>& group, bool isUsingBaseGameMultiplier);

    std::string poolKeyName;
    int verticalShift = 0;
    int horizontalShift = 0;
    /// The pick ends the round.
    bool canAdvance = false;
    std::string groupId;
};

} // namespace casino
