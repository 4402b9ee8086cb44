#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

class Camera;
class TouchArea;

/// Makes what its camera shows respond to the pointer. The object of the touch area that is hit gets the messages
/// OnHover(bool), OnPress(bool), OnDrag(Vec2 pixels), OnClick, OnSelect(bool) and OnScroll(float).
class UiCamera : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<UiCamera>& type);

    /// Those that are enabled on active objects, in the order in which they were enabled.
    static List<Ref<UiCamera>> all();
    /// The camera of the one of those that is on this very transform, if any.
    static Ref<Camera> cameraOf(const Ref<Transform>& transform);
    /// The camera that draws an object: the nearest above it that shows its layer, else the topmost that does.
    static Ref<Camera> cameraShowing(const SceneObject& object);

    /// What a press at a screen point would reach, and through which camera: nothing where a developer window or one
    /// of its controls lies.
    struct Hit {
        Ref<SceneObject> object;
        Ref<UiCamera> camera;
    };
    static Hit hitTest(Vec2 screenPoint);
    /// What the press would reach there if this object, which may have moved since, were not in the way.
    static Hit hitTestBeneath(Vec2 screenPoint, const Ref<SceneObject>& object);
    /// Whether a press anywhere could reach the area through a camera that takes input now. It is far cheaper than
    /// hit tests, and false for an area that is switched off, hidden or drawn by no such camera.
    static bool mayReach(const TouchArea& area);

    /// Whether the mouse rests on the object.
    static bool isHighlighted(const Ref<SceneObject>& object);
    /// What was last pressed, and so has the keyboard.
    static Ref<SceneObject> selectedObject();
    static void setSelectedObject(const Ref<SceneObject>& object);
    /// Where the touch that the present message is about lies on the screen.
    static Vec2 eventPosition();

    Ref<Camera> camera() const;
    bool receivesLayer(int layer) const { return (eventMask >> layer & 1) != 0; }

    /// With both off, no new press reaches anything through this camera, nor does a click.
    bool useMouse = true;
    bool useTouch = true;
    /// Bit n stands for layer n.
    int eventMask = ~0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Every hit test asks for it, so the search of the object's components is made once it has found one.
    mutable Ref<Camera> foundCamera;
};

} // namespace platform
