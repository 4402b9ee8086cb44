#include "ui/touch/TouchInput.h"

#include "core/data/Data.h"
#include "core/input/Input.h"
#include "core/math/CommonMath.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SwipeArea.h"
#include "ui/touch/TouchLinks.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float dragDesignUnits = 20;
constexpr float backSwipeScreenFraction = 0.1f;

bool isDebugGestureStarting(int fingers)
{
    const auto hasBegun = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    return Input::touchCount() == fingers && Data::debugMode && std::ranges::any_of(Input::touches(), hasBegun);
}

bool areFingersInOppositeCorners()
{
    const auto [width, height] = Screen::size();
    const int cornerWidth = width / 5;
    const int cornerHeight = height / 5;
    const Vec2 first = Input::GetTouch(0).position;
    const Vec2 second = Input::GetTouch(1).position;
    const bool isFirstTopLeft = first.x < cornerWidth && first.y > height - cornerHeight;
    return isFirstTopLeft && second.x > width - cornerWidth && second.y > cornerHeight;
}

/// A desktop has no touch screen, so there a key stands for three fingers, as Escape stands for the back key.
bool isPanelKeyPressed()
{
    return Data::debugMode && Input::GetKeyDown(KeyCode::F12);
}

void handleDebugGestures()
{
    if (isDebugGestureStarting(3) || isPanelKeyPressed())
        TouchLinks::togglePanel();
    if (isDebugGestureStarting(2) && areFingersInOppositeCorners())
        TouchLinks::toggleMachineTestPanel();
}

Vector2int fingerPosition()
{
    const Vec2 point = Input::touchCount() < 1 ? Input::mousePosition().xy() : Input::GetTouch(0).position;
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

/// An open dialog's areas come before those of the reels or the lobby behind it, and the areas made last before those
/// made earlier, as a bonus's wheel lies over the reels that won it.
Ref<SwipeArea> swipeAreaAt(Vector2int point)
{
    List<Ref<SwipeArea>> areas = Scenes::findComponents<SwipeArea>();
    std::ranges::reverse(areas);
    if (const Ref<SceneObject> dialog = TouchLinks::openDialog()) {
        const List<Ref<SwipeArea>> own = dialog->componentsInChildren<SwipeArea>();
        areas.insert(areas.begin(), own.begin(), own.end());
    }
    for (const Ref<SwipeArea>& area : areas) {
        if (area->isEnabled() && CommonMath::rectContainsPoint(area->getScreenRect(), point))
            return area;
    }
    return nullptr;
}

} // namespace

void TouchInput::init()
{
    SWIPE_THRESHOLD = static_cast<int>(MobileUIUtil::getDotsPerInch());
    DRAG_DISTANCE_THRESHOLD = WidgetExt::pixelFactor() * dragDesignUnits;
}

void TouchInput::update()
{
    clearSwipes();
    // A drag ends in the frame after the finger is lifted: until then it may still report the swipe it made.
    if (!isTouchDown && !isDragging)
        didReleaseLastSwipe = true;

    handleDebugGestures();
    if (Input::touchCount() != 2 && isDragging && didReleaseLastSwipe)
        detectSwipe();
    else if (Input::touchCount() == 0)
        didPinchZoom = false;

    trackFinger();
}

void TouchInput::preventSwiping()
{
    clearSwipes();
    didReleaseLastSwipe = false;
}

Ref<SceneObject> TouchInput::swipeObject()
{
    return swipeArea ? swipeArea->sceneObject() : nullptr;
}

float TouchInput::dragDistanceX()
{
    return isDragging ? position.x - downPosition.x : 0;
}

float TouchInput::dragDistanceY()
{
    return isDragging ? position.y - downPosition.y : 0;
}

void TouchInput::clearSwipes()
{
    didSwipeLeft = false;
    didSwipeRight = false;
    didSwipeToGoBack = false;
}

void TouchInput::detectSwipe()
{
    const int threshold = currentSwipeThreshold();
    const int travelled = position.x - downPosition.x;
    didSwipeLeft = travelled < -threshold;
    didSwipeRight = travelled > threshold;
    didSwipeToGoBack = didSwipeRight && !swipeArea && downPosition.x < backSwipeScreenFraction * Screen::width();
    if (didSwipeLeft || didSwipeRight)
        didReleaseLastSwipe = false;
}

int TouchInput::currentSwipeThreshold()
{
    if (!swipeArea || swipeArea->swipeThreshold <= 0)
        return SWIPE_THRESHOLD;
    const float share = static_cast<float>(swipeArea->swipeThreshold) / swipeArea->size.x;
    return static_cast<int>(std::min<float>(SWIPE_THRESHOLD, share * swipeArea->getScreenRect().width));
}

void TouchInput::trackFinger()
{
    const bool wasDown = isTouchDown;
    isTouchDown = Input::GetMouseButton(0);
    // A quick flick may go far between two frames, so the frame that lifts the finger still takes where it was lifted.
    const Vector2int newPosition = isTouchDown || wasDown ? fingerPosition() : position;
    speed = newPosition - position;
    position = newPosition;
    didTap = wasDown && !isTouchDown;

    if (isTouchDown && !wasDown) {
        downPosition = position;
        swipeArea = swipeAreaAt(position);
        // A finger put down in the frame that ends the last drag may swipe again.
        didReleaseLastSwipe = true;
    }

    // The frame that lifts the finger is still part of its drag, so that what follows it moves the whole way, and a
    // finger that went down in one frame and was lifted far away in the next has dragged too.
    isDragging = wasDown && (isDragging || downPosition.distanceTo(position) > DRAG_DISTANCE_THRESHOLD);
    if (!isTouchDown && !isDragging)
        swipeArea = nullptr;
}

} // namespace casino
