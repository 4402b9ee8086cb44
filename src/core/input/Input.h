#pragma once

#include "core/input/Touch.h"
#include "platform/scene/Routine.h"

namespace platform {
class Camera;
class TouchArea;
} // namespace platform

namespace casino {

/// The game's front to the device's input, which answers with a simulated click, touch or key while one is going on.
class Input {
public:
    static Vec3 mousePosition();
    static int touchCount();
    static List<Touch> touches();
    static Touch GetTouch(int index);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    static Vec2 mouseScrollDelta() { return RawInput::scrollDelta(); }
    static const std::string& inputString() { return RawInput::typedText(); }
    static bool multiTouchEnabled() { return RawInput::multiTouchEnabled(); }
    static void setMultiTouchEnabled(bool on) { RawInput::setMultiTouchEnabled(on); }
    static bool simulateMouseWithTouches() { return RawInput::simulateMouseWithTouches(); }
    static void setSimulateMouseWithTouches(bool on) { RawInput::setSimulateMouseWithTouches(on); }

    /// Each presses for `timeDown` seconds and releases for one step. Only one runs at a time.
    static Routine simulateMouseClickOn(Ref<TouchArea> button, float timeDown, Ref<Camera> cameraForButton = nullptr);
    static Routine simulateTouchOn(Ref<TouchArea> button, float timeDown, Ref<Camera> cameraForButton = nullptr);
    static Routine simultateKeyPress(KeyCode key, float timeDown);
    static Routine simultateKeyPress(std::string key, float timeDown);

    /// Whether each simulated click or touch outlines its target.
    static inline bool drawColliderVisualizer = false;

private:
    /// Takes the one turn at simulating and finds the screen point to press; nothing if either cannot be had.
    static std::optional<Vec2> beginPress(const Ref<TouchArea>& button, Ref<Camera> camera, const char* verb);
    static std::optional<KeyCode> keyNamed(std::string_view name, bool ignoreCase = true);

    static inline bool simulating = false;
    static inline std::optional<Vec2> thisFrameMousePosition;
    static inline bool clickDown = false;
    static inline bool clickUp = false;
    static inline std::optional<Touch> thisFrameTouch;
    static inline KeyCode keyPressed = KeyCode::None;
    static inline bool keyDown = false;
    static inline bool keyUp = false;
};

} // namespace casino
