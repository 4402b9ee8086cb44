#pragma once

#include "slots/data/mutations/MutationBase.h"

namespace casino {

class StandardMutation;

/// Holds the mutations of the outcome that a reel game is playing.
class MutationManager {
public:
    explicit MutationManager(bool isLingering = false);

    /// With `inReevaluation` the outcome's reevaluations are read as its mutations.
    void setMutationsFromOutcome(const Shared<JSON>& outcomeJson, bool inReevaluation = false);

    /// The standard mutations in the server's order; only those of one type, if it is given.
    List<Shared<StandardMutation>> standardMutations(const std::string& type = {}) const;
    /// The first mutation, when it is a standard one; else nothing.
    Shared<StandardMutation> firstStandardMutation() const;

    List<Shared<MutationBase>> mutations;
    /// New mutations are added to the old ones instead of replacing them.
    bool isLingering = false;
    /// One of the latest mutations takes effect before the reels stop.
    bool isPreSpinReady = false;
};

} // namespace casino
