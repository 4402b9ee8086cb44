#include "platform/input/RawInput.h"

#include "platform/engine/System.h"
#include "platform/engine/Time.h"

#include <deque>
#include <functional>

namespace platform {

namespace {

constexpr float multiTapSeconds = 0.3f;
constexpr float multiTapPixels = 20;

/// The keys or buttons that are held, and those that changed in this frame.
struct Switches {
    List<int> held;
    List<int> changed;

    bool wentDown(int code) const { return changed.contains(code) && held.contains(code); }
    bool wentUp(int code) const { return changed.contains(code) && !held.contains(code); }

    bool anyWentDown() const
    {
        for (const int code : changed) {
            if (held.contains(code))
                return true;
        }
        return false;
    }

    /// Refuses a second change within a frame.
    bool set(int code, bool isDown)
    {
        if (held.contains(code) == isDown)
            return true;
        if (changed.contains(code))
            return false;
        changed.push_back(code);
        if (isDown)
            held.push_back(code);
        else
            held.remove(code);
        return true;
    }
};

/// What an injected change comes from, which decides what it may go ahead of while another waits.
enum class Source { Pointer, Key, TypingKey, Text };

struct PendingInput {
    Source source;
    /// Gives false when the change has to wait for the next frame.
    std::function<bool()> apply;
};

struct InputState {
    std::deque<PendingInput> pending;
    List<RawTouch> touches;
    std::optional<int> pointerFinger;
    Vec2 pointer;
    Vec2 scroll;
    Switches buttons;
    Switches keys;
    std::string typedText;
    float frameSeconds = 0;
    RawTouch lastTap;
    float secondsSinceTap = multiTapSeconds;
    bool touchesMovePointer = true;
    bool allowsManyFingers = true;
};

InputState state;

RawTouch* touchOf(int fingerId)
{
    for (RawTouch& touch : state.touches) {
        if (touch.fingerId == fingerId)
            return &touch;
    }
    return nullptr;
}

bool beginTouch(Vec2 position, int fingerId)
{
    if (const RawTouch* touch = touchOf(fingerId))
        return touch->phase != TouchPhase::Ended;
    if (!state.allowsManyFingers && !state.touches.empty())
        return true;

    if (!state.pointerFinger && (fingerId == 0 || state.touchesMovePointer)) {
        if (!state.buttons.set(0, true))
            return false;
        state.pointerFinger = fingerId;
        state.pointer = position;
    }
    const bool repeatsTap =
        state.secondsSinceTap < multiTapSeconds && distance(position, state.lastTap.position) < multiTapPixels;
    state.touches.push_back({.deltaTime = state.frameSeconds,
        .fingerId = fingerId,
        .position = position,
        .tapCount = repeatsTap ? state.lastTap.tapCount + 1 : 1});
    return true;
}

bool moveTouch(Vec2 position, int fingerId)
{
    RawTouch* touch = touchOf(fingerId);
    // A press and a release must each be seen where they happened.
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended))
        return false;
    if (touch && touch->position != position) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
    if (state.pointerFinger.value_or(0) == fingerId)
        state.pointer = position;
    return true;
}

bool endTouch(Vec2 position, int fingerId)
{
    if (!moveTouch(position, fingerId))
        return false;
    if (RawTouch* touch = touchOf(fingerId)) {
        touch->phase = TouchPhase::Ended;
        state.lastTap = *touch;
        state.secondsSinceTap = 0;
    }
    if (state.pointerFinger == fingerId) {
        state.buttons.set(0, false);
        state.pointerFinger.reset();
    }
    return true;
}

void forgetLastFrame()
{
    std::erase_if(state.touches, [](const RawTouch& touch) { return touch.phase == TouchPhase::Ended; });
    for (RawTouch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = state.frameSeconds;
    }
    state.buttons.changed.clear();
    state.keys.changed.clear();
    state.scroll = {};
    state.typedText.clear();
}

/// A change that has to wait holds back what came after it, so that presses keep their order. Typed text is the
/// exception: it already says what the keys typed, so it goes ahead of the keys that typed it, and a word typed within
/// one slow frame shows whole in the next rather than a letter a frame. A touch may go ahead of those keys too, though
/// not in a frame that took text, so that the text still reaches the field that had it before the tap.
void takePending()
{
    bool holdsAll = false;
    bool holdsKeys = false;
    bool tookText = false;
    std::deque<PendingInput> waiting;
    for (PendingInput& input : state.pending) {
        bool mayGo = !holdsAll;
        if (input.source == Source::Key || input.source == Source::TypingKey)
            mayGo = mayGo && !holdsKeys;
        else if (input.source == Source::Pointer)
            mayGo = mayGo && !tookText;
        if (mayGo && input.apply()) {
            tookText = tookText || input.source == Source::Text;
            continue;
        }
        holdsKeys = holdsKeys || input.source == Source::Key || input.source == Source::TypingKey;
        holdsAll = holdsAll || input.source != Source::TypingKey;
        waiting.push_back(std::move(input));
    }
    state.pending = std::move(waiting);
}

/// Takes in, at the start of each frame, what was injected since the last.
class InputSystem final : public System {
public:
    ~InputSystem() override { state = {}; }

    void beginFrame() override
    {
        state.frameSeconds = Time::unscaledDelta();
        state.secondsSinceTap += state.frameSeconds;
        forgetLastFrame();
        takePending();
    }
};

/// Those keys whose presses also come as typed text.
Source sourceOfKey(KeyCode key)
{
    const int code = static_cast<int>(key);
    return code >= static_cast<int>(KeyCode::Space) && code <= static_cast<int>(KeyCode::Z) ? Source::TypingKey
                                                                                            : Source::Key;
}

} // namespace

REGISTER_SYSTEM(InputSystem);

const List<RawTouch>& RawInput::touches()
{
    return state.touches;
}

Vec2 RawInput::mousePosition()
{
    return state.pointer;
}

bool RawInput::mouseButton(int button)
{
    return state.buttons.held.contains(button);
}

bool RawInput::mouseButtonDown(int button)
{
    return state.buttons.wentDown(button);
}

bool RawInput::mouseButtonUp(int button)
{
    return state.buttons.wentUp(button);
}

Vec2 RawInput::scrollDelta()
{
    return state.scroll;
}

bool RawInput::key(KeyCode key)
{
    return state.keys.held.contains(static_cast<int>(key));
}

bool RawInput::keyDown(KeyCode key)
{
    return state.keys.wentDown(static_cast<int>(key));
}

bool RawInput::keyUp(KeyCode key)
{
    return state.keys.wentUp(static_cast<int>(key));
}

bool RawInput::anyKey()
{
    return !state.keys.held.empty() || !state.buttons.held.empty();
}

bool RawInput::anyKeyDown()
{
    return state.keys.anyWentDown() || state.buttons.anyWentDown();
}

const std::string& RawInput::typedText()
{
    return state.typedText;
}

bool RawInput::simulateMouseWithTouches()
{
    return state.touchesMovePointer;
}

void RawInput::setSimulateMouseWithTouches(bool on)
{
    state.touchesMovePointer = on;
}

bool RawInput::multiTouchEnabled()
{
    return state.allowsManyFingers;
}

void RawInput::setMultiTouchEnabled(bool on)
{
    state.allowsManyFingers = on;
}

void RawInput::injectTouchDown(Vec2 position, int fingerId)
{
    state.pending.push_back({Source::Pointer, [=] { return beginTouch(position, fingerId); }});
}

void RawInput::injectTouchMove(Vec2 position, int fingerId)
{
    state.pending.push_back({Source::Pointer, [=] { return moveTouch(position, fingerId); }});
}

void RawInput::injectTouchUp(Vec2 position, int fingerId)
{
    state.pending.push_back({Source::Pointer, [=] { return endTouch(position, fingerId); }});
}

void RawInput::injectMouseButton(int button, bool isDown)
{
    state.pending.push_back({Source::Pointer, [=] { return state.buttons.set(button, isDown); }});
}

void RawInput::injectScroll(Vec2 delta)
{
    state.pending.push_back({Source::Pointer, [=] {
                                 state.scroll += delta;
                                 return true;
                             }});
}

void RawInput::injectKey(KeyCode key, bool isDown)
{
    state.pending.push_back({sourceOfKey(key), [=] { return state.keys.set(static_cast<int>(key), isDown); }});
}

void RawInput::injectText(std::string text)
{
    state.pending.push_back({Source::Text, [text = std::move(text)] {
                                 state.typedText += text;
                                 return true;
                             }});
}

} // namespace platform
