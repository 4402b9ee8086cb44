#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class RuxoCoroutine;

/// The credit counts of a bonus's win labels. A label shows one count at a time: a new count first ends the one
/// still running there, so that overlapping counts never leave a label on an older, smaller amount.
class WinLabelCounts : public Counted {
public:
    /// The standard count from `start` to `end` on the label, with sound, skippable and as credits; it ends when
    /// the count has reached `end` or a later count on the label has ended it.
    Routine count(Ref<Label> label, int64_t start, int64_t end);
    /// The same, for a game that writes the label through its own callback, which the count then calls instead.
    Routine count(Ref<Label> label, int64_t start, int64_t end, Delegate<void(int64_t)> write);

    /// Ends whatever count runs on the label, which then shows that count's end.
    void endCountOn(const Ref<Label>& label);

private:
    struct Running : Counted {
        Ref<Label> label;
        Delegate<void(int64_t)> write;
        Shared<RuxoCoroutine> count;
        int64_t end = 0;
        bool ended = false;
    };

    List<Shared<Running>> running;
};

} // namespace casino
