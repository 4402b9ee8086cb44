#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

class ListScroller;

/// A sign that a list goes on beyond its window: shown while there is more to scroll to, and a tap on it scrolls on.
/// A window that shows whole rows and nothing of the next gives no other hint that the list does not end there.
class ListMoreHint : public Component {
public:
    static void describe(Description<ListMoreHint>& type);

    Ref<ListScroller> scroller;
    /// What shows while the list goes on; its own object by default.
    Ref<SceneObject> hint;
    /// How far a tap scrolls on: a row of the list.
    float step = 790;
    /// Seconds that the scroll of a tap takes.
    float scrollTime = 0.4f;

    /// Scrolls on by a step, or to the end when less is left.
    void scrollOn();

protected:
    void update() override;

private:
    Ref<SceneObject> shownObject() const;
};

} // namespace casino
