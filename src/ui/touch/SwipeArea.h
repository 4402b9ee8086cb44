#pragma once

#include "core/Prelude.h"
#include "platform/math/Rect.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Marks a rectangle of the screen in which a swipe or drag may begin.
class SwipeArea : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SwipeArea>& type);

    /// In whole pixels. It is empty while no camera shows the object.
    virtual Rect getScreenRect();

    /// In local units, like the rest.
    Vec2 size = Vec2::one();
    Vec2 center;
    /// How long a swipe must be here; 0 leaves it at the usual length.
    int swipeThreshold = 0;
};

} // namespace casino
