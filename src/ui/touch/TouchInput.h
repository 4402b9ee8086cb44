#pragma once

#include "core/math/Vector2int.h"

namespace casino {

class SwipeArea;

/// What the first finger does in this frame: taps, drags and swipes. Positions are in screen pixels.
///
/// The fields are open to writing, so that a screen can consume a gesture.
class TouchInput {
public:
    static void init();
    static void update();

    /// Consumes this frame's swipe, and reports no other until the finger is lifted.
    static void preventSwiping();

    static Ref<SceneObject> swipeObject();
    static float dragDistanceX();
    static float dragDistanceY();

    static inline int SWIPE_THRESHOLD = 0;
    static inline float DRAG_DISTANCE_THRESHOLD = 0;
    static inline bool didReleaseLastSwipe = true;
    static inline bool didSwipeLeft = false;
    static inline bool didSwipeRight = false;
    static inline bool didSwipeToGoBack = false;
    static inline bool didPinchZoom = false;
    /// The finger was lifted in this frame, however far it had moved.
    static inline bool didTap = false;
    static inline bool isDragging = false;
    static inline bool isTouchDown = false;
    /// The area on which the finger went down.
    static inline Ref<SwipeArea> swipeArea;
    static inline Vector2int position;
    static inline Vector2int downPosition;
    /// The movement since the last frame.
    static inline Vector2int speed;

private:
    static void clearSwipes();
    static void detectSwipe();
    static int currentSwipeThreshold();
    static void trackFinger();
};

} // namespace casino
