/*
 * Translates SDL window events into RawInput injections, one event at a time and with no state of
 * its own. Mouse and finger positions are converted to pixels from the bottom left on the way. The
 * left button travels as finger 0, real fingers as 1 and up, and keys both as key changes and, for
 * backspace and return, as text.
 */
#include "platform/input/WindowInput.h"

#include "platform/input/RawInput.h"
#include "platform/render/Screen.h"

#include <SDL.h>

namespace platform {

namespace {

KeyCode keyCodeOf(SDL_Keycode key)
{
    static constexpr std::pair<SDL_Keycode, KeyCode> namedKeys[] = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_APPLICATION, KeyCode::Menu},
        {SDLK_AC_BACK, KeyCode::Escape},
    };
    // SDL gives character keys their ASCII value, and the cast relies on KeyCode using the same
    // numbers up to delete.
    if (key > 0 && key <= SDLK_DELETE)
        return static_cast<KeyCode>(key);
    // SDL places keypad 0 after keypad 9, so it cannot join the range below.
    if (key == SDLK_KP_0)
        return KeyCode::Keypad0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    for (const auto& [sdlKey, code] : namedKeys) {
        if (sdlKey == key)
            return code;
    }
    return KeyCode::None;
}

void injectKeyEvent(const SDL_KeyboardEvent& event)
{
    const KeyCode key = keyCodeOf(event.keysym.sym);
    const bool isDown = event.state == SDL_PRESSED;
    // Auto-repeat is kept out of the key state, yet the text below still gets it, so holding
    // backspace goes on deleting.
    if (key != KeyCode::None && !event.repeat)
        RawInput::injectKey(key, isDown);
    // SDL's text events carry no backspace or return, so both are added here.
    if (isDown && key == KeyCode::Backspace)
        RawInput::injectText("\b");
    if (isDown && (key == KeyCode::Return || key == KeyCode::KeypadEnter))
        RawInput::injectText("\n");
}

Vec2 pointerAt(int x, int y)
{
    // SDL counts rows from the top. In a window 600 high, row 0 becomes 599 and row 599 becomes 0.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)};
}

// The left button takes the touch path with the default finger 0. Buttons beyond the middle one
// are dropped.
void injectButtonEvent(const SDL_MouseButtonEvent& event)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && isDown)
        RawInput::injectTouchDown(pointerAt(event.x, event.y));
    else if (event.button == SDL_BUTTON_LEFT)
        RawInput::injectTouchUp(pointerAt(event.x, event.y));
    else if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE)
        RawInput::injectMouseButton(event.button == SDL_BUTTON_RIGHT ? 1 : 2, isDown);
}

void injectFingerEvent(const SDL_TouchFingerEvent& event)
{
    // Finger 0 is the mouse.
    const int fingerId = 1 + static_cast<int>(event.fingerId & 0xffff);
    // SDL reports fingers as fractions of the window from the top left. In 800 by 600, (0.25,
    // 0.25) becomes (200, 450).
    const Vec2 position{event.x * Screen::width(), (1 - event.y) * Screen::height()};
    if (event.type == SDL_FINGERDOWN)
        RawInput::injectTouchDown(position, fingerId);
    else if (event.type == SDL_FINGERUP)
        RawInput::injectTouchUp(position, fingerId);
    else
        RawInput::injectTouchMove(position, fingerId);
}

} // namespace

void injectWindowEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also sends mouse events made up from touches. Passing them on would report a finger
        // twice, once under its own id and once as finger 0.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            RawInput::injectTouchMove(pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID)
            injectButtonEvent(event.button);
        break;
    case SDL_MOUSEWHEEL:
        RawInput::injectScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        injectFingerEvent(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        injectKeyEvent(event.key);
        break;
    case SDL_TEXTINPUT:
        RawInput::injectText(event.text.text);
        break;
    }
}

} // namespace platform
