#pragma once

#include "core/Prelude.h"

namespace casino {

class DialogBase;
class SwipeArea;
enum class DragAxis;

/// Tells a scroller whether drags are meant for it.
class ScrollerInput {
public:
    /// True while `dialog` is on top (for none, while no dialog shows) and no developer view covers it.
    static bool reaches(const Ref<DialogBase>& dialog);

    /// True while a drag along `axis` goes on that a scroller with the swipe area `own` follows: one that began on
    /// that area, or on an area set within it (a carousel among the rows) that the drag's way does not serve. Without
    /// an area of its own, a scroller follows every drag along its way.
    static bool isDragFor(const Ref<SwipeArea>& own, DragAxis axis);
};

} // namespace casino
