#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// A change that the server makes to the reels or to the play of one outcome.
class MutationBase : public Counted {
public:
    explicit MutationBase(const Shared<JSON>& mutation);

    std::string type;
};

} // namespace casino
