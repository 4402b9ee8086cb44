#pragma once

#include "bonus/outcomes/CrosswordPick.h"
#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class SlotOutcome;

/// A crossword's board, what its words score, and the letters that the player will pick.
class CrosswordOutcome : public GenericBonusGameOutcome<CrosswordPick> {
public:
    explicit CrosswordOutcome(const Shared<SlotOutcome>& baseOutcome);
    int64_t getWordScore(const std::string& theWord) const;
    int64_t getTotalCredits() const;
    std::string ToString() const;

    std::string paytableName;
    std::string board;
    OrderedMap<std::string, int64_t> words;
};

} // namespace casino
