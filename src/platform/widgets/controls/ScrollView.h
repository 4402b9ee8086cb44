#pragma once

#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

class Panel;

/// Scrolls the clipping panel on its object: the object moves, and the clip area moves the other way.
class ScrollView : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ScrollView>& type);

    Ref<Panel> panel() const;

    /// Offsets are in the panel's units, and move the content.
    void moveBy(Vec2 offset);
    /// Glides, and may leave the content's bounds.
    void glideBy(Vec2 offset);
    /// Shows the content's top left corner.
    void resetPosition();
    /// Brings the content back into view if it was dragged beyond its end.
    void restrictWithinBounds(bool instantly);

    // What a ScrollDragArea passes on.
    void press(bool isPressed);
    void drag(Vec2 screenDelta);
    void scroll(float wheelSteps);

    /// 1 for an axis that scrolls, 0 for one that does not.
    Vec2 axes{0, 1};
    bool restrictWithinPanel = true;
    /// How far one step of the mouse wheel scrolls.
    float wheelStep = 120;
    /// When the finger lifts.
    Event<> onDragFinished;

protected:
    void update() override;
    void onDisable() override;

private:
    Vec2 overshoot();

    bool m_isHeld = false;
    Vec2 m_draggedThisFrame;
    Vec2 m_velocity;
    std::optional<Vec2> m_glideLeft;
};

} // namespace platform
