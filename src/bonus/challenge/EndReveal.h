#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Routine.h"

namespace platform {
class Widget;
} // namespace platform

namespace casino {

class SkippableWait;

/// The steps of the reveal with which a challenge bonus opens the items that the player left: each item with its
/// sound and a pause, both of which one tap leaves out for the rest of the reveal.
class EndReveal {
public:
    static constexpr Color GREY = Color::grey();

    /// Fully opaque grey, as an item that the player did not pick is shown. Nothing without a widget.
    static void greyOut(const Ref<Widget>& widget);

    /// The sound of one revealed item, through the game's sound map when `mapSound`, unless the player is skipping,
    /// then the pause after it. A caller that leaves the step out once the player is skipping opens the rest of its
    /// items in one frame.
    static Routine step(Shared<SkippableWait> wait, std::string sound, float seconds, bool mapSound = false);
};

} // namespace casino
