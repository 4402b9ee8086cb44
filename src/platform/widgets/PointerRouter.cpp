#include "platform/widgets/PointerRouter.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/RawInput.h"
#include "platform/input/TouchArea.h"
#include "platform/widgets/controls/ScrollView.h"

namespace platform {

namespace {

/// In pixels. A finger that strays less than this is not dragging.
constexpr float dragThreshold = 10;
/// A finger that strays further no longer means a click, even if it lifts over the same object.
constexpr float clickThreshold = 40;

void send(const Ref<SceneObject>& object, const char* message, const Value& argument = {})
{
    if (object && object->isActive())
        guarded(message, [&] { object->sendMessage(message, argument); });
}

} // namespace

REGISTER_SYSTEM(PointerRouter);

PointerRouter& PointerRouter::instance()
{
    return Engine::system<PointerRouter>();
}

void PointerRouter::animate()
{
    for (const RawTouch& touch : List<RawTouch>(RawInput::touches())) {
        eventPosition = touch.position;
        if (touch.phase == TouchPhase::Began)
            begin(touch);
        else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            end(touch);
        else
            move(touch);
    }
    followMouse();
}

int PointerRouter::indexOfPress(int fingerId) const
{
    for (int i = 0; i < presses.count(); ++i) {
        if (presses[i].fingerId == fingerId)
            return i;
    }
    return -1;
}

void PointerRouter::begin(const RawTouch& touch)
{
    const UiCamera::Hit hit = UiCamera::hitTest(touch.position);
    select(hit.object);
    if (!hit.object)
        return;
    presses.push_back({touch.fingerId, hit, UiCamera::hitTestBeneath(touch.position, hit.object).object, touch.position,
        touch.position});
    send(hit.object, "OnPress", true);
}

void PointerRouter::move(const RawTouch& touch)
{
    const int index = indexOfPress(touch.fingerId);
    if (index < 0)
        return;
    Press& press = presses[index];
    press.isDragging |= distance(press.start, touch.position) > dragThreshold;
    if (press.isDragging && touch.position != press.lastReported)
        send(press.hit.object, "OnDrag", touch.position - std::exchange(press.lastReported, touch.position));
}

void PointerRouter::end(const RawTouch& touch)
{
    move(touch);
    const int index = indexOfPress(touch.fingerId);
    if (index < 0)
        return;
    const Press press = presses.takeAt(index);
    const Ref<SceneObject>& object = press.hit.object;
    if (!object)
        return;

    // What scrolls follows the finger, and so is still under it however far that went.
    const bool hasScrolled = press.isDragging && object->componentInParents<ScrollView>();
    const bool isClick = touch.phase == TouchPhase::Ended && !hasScrolled && !press.isClaimed
        && distance(press.start, touch.position) <= clickThreshold && isStillOver(press, touch.position);
    if (!isClick && hovered == object)
        hover(nullptr);
    send(object, "OnPress", false);
    if (isClick)
        send(object, "OnClick");
}

void PointerRouter::claimPresses()
{
    for (Press& press : presses)
        press.isClaimed = true;
}

/// A pressed button shrinks, and the frame that brings the release may come after it has, so a finger that has not
/// strayed is still over it where what lay beneath it shows now, as long as it can still be touched.
bool PointerRouter::isStillOver(const Press& press, Vec2 position)
{
    const Ref<SceneObject>& object = press.hit.object;
    const Ref<SceneObject> over = UiCamera::hitTest(position).object;
    if (over == object)
        return true;
    const Ref<TouchArea> area = object->component<TouchArea>();
    return !press.isDragging && over == press.beneath && area && UiCamera::mayReach(*area);
}

/// Only a mouse moves the pointer without touching, so a tap leaves nothing hovered.
void PointerRouter::followMouse()
{
    const Vec2 position = RawInput::mousePosition();
    const bool hasMoved = position != std::exchange(lastMousePosition, position);
    const float wheelSteps = RawInput::scrollDelta().y;
    if (RawInput::touchCount() > 0 || (!hasMoved && wheelSteps == 0))
        return;

    eventPosition = position;
    const UiCamera::Hit hit = UiCamera::hitTest(position);
    hover(hit.camera && hit.camera->useMouse ? hit.object : nullptr);
    if (wheelSteps != 0)
        send(hovered, "OnScroll", wheelSteps);
}

void PointerRouter::hover(const Ref<SceneObject>& object)
{
    if (object == hovered)
        return;
    send(std::exchange(hovered, object), "OnHover", false);
    send(hovered, "OnHover", true);
}

void PointerRouter::select(const Ref<SceneObject>& object)
{
    if (object == selected)
        return;
    send(std::exchange(selected, object), "OnSelect", false);
    send(selected, "OnSelect", true);
}

} // namespace platform
