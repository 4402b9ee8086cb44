#pragma once

#include "core/Prelude.h"

namespace casino {

class DialogBase;

/// Tells a scroller whether drags are meant for it.
class ScrollerInput {
public:
    /// True while `dialog` is on top (for none, while no dialog shows) and no developer view covers it.
    static bool reaches(const Ref<DialogBase>& dialog);
};

} // namespace casino
