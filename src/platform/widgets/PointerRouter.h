#pragma once

#include "platform/engine/System.h"
#include "platform/widgets/UiCamera.h"

namespace platform {

struct RawTouch;

/// Turns each frame's touches into messages to the objects under them.
class PointerRouter : public System {
public:
    static PointerRouter& instance();

    /// After the updates, so that the game's own view of the touches is current when a click arrives.
    void animate() override;

    void select(const Ref<SceneObject>& object);

    /// Something that follows the finger, such as a list or a strip of pages, has taken the touches under way: each
    /// ends without a click, however short its way and wherever it is lifted.
    void claimPresses();

    List<Ref<UiCamera>> cameras;
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    Vec2 eventPosition;

private:
    struct Press {
        int fingerId = 0;
        UiCamera::Hit hit;
        /// What lay under the pressed object where it was pressed.
        Ref<SceneObject> beneath;
        Vec2 start;
        Vec2 lastReported;
        bool isDragging = false;
        bool isClaimed = false;
    };

    void begin(const RawTouch& touch);
    void move(const RawTouch& touch);
    void end(const RawTouch& touch);
    static bool isStillOver(const Press& press, Vec2 position);
    int indexOfPress(int fingerId) const;
    void followMouse();
    void hover(const Ref<SceneObject>& object);

    List<Press> presses;
    Vec2 lastMousePosition;
};

} // namespace platform
