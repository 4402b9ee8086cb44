#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame.
struct RawTouch {
    Vec2 deltaPosition;
    float deltaTime = 0;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    int tapCount = 1;
};

/// The touches, pointer and keys of the current frame, in pixels from the bottom left. The left mouse button is finger
/// 0, and the first finger down is also the pointer and its button 0, so either view sees all that happens.
class RawInput {
public:
    static const List<RawTouch>& touches();
    static int touchCount() { return touches().count(); }

    static Vec2 mousePosition();
    /// Buttons are 0 (left), 1 (right) and 2 (middle). "Down" and "up" hold for the one frame of the change.
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    static Vec2 scrollDelta();

    static bool key(KeyCode key);
    static bool keyDown(KeyCode key);
    static bool keyUp(KeyCode key);
    /// Mouse buttons count too.
    static bool anyKey();
    static bool anyKeyDown();
    /// What was typed in this frame, as UTF-8, with '\b' for a backspace and '\n' for return.
    static const std::string& typedText();

    /// With this off, fingers other than 0 do not move the pointer.
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool on);
    /// With this off, a second finger is ignored.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);

    // The window and tests feed input in through these. It shows from the next frame on, and a press and its release
    // never fall into the same frame.
    static void injectTouchDown(Vec2 position, int fingerId = 0);
    /// For finger 0 while it is up, this moves the pointer alone.
    static void injectTouchMove(Vec2 position, int fingerId = 0);
    static void injectTouchUp(Vec2 position, int fingerId = 0);
    /// For buttons 1 and 2.
    static void injectMouseButton(int button, bool isDown);
    static void injectScroll(Vec2 delta);
    static void injectKey(KeyCode key, bool isDown);
    static void injectText(std::string text);
};

} // namespace platform
