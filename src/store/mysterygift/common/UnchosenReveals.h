#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class RuxoCoroutineBehaviour;
class SkippableWait;

/// Opens the pieces that the player did not choose, one after another. A tap during any gap ends that gap and every
/// later one at once. The mystery gift's presents and stars and the big slice's coins all end their picks with it.
class UnchosenReveals {
public:
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;

    /// Shows the reveal with this number on the next closed piece, or answers false when no closed piece is left.
    using RevealStep = Delegate<bool(int)>;

    struct Reveals {
        /// How many there are to show; -1 for as many as `reveal` takes.
        int count = -1;
        RevealStep reveal;
        /// Played for each reveal that is not skipped; none when empty.
        std::string sound;
        /// Logged when the pieces run out first.
        std::string tooManyWarning;
        Shared<SkippableWait> wait;
    };

    /// The gaps are waited on `owner`'s scheduler.
    static Routine run(Ref<RuxoCoroutineBehaviour> owner, Reveals reveals);
};

} // namespace casino
