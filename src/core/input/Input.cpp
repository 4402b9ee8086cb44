/*
 * Answers questions about input from the simulated state in the class's static fields while there
 * is one, and from RawInput otherwise. The simulation routines write those fields between their
 * waits, so a caller polling here sees a press and then a release. A simulated position, touch or
 * held key replaces the device's answer, while mouse buttons and the any-key tests combine both.
 */
#include "core/input/Input.h"

namespace casino {

Vec3 Input::mousePosition()
{
    return Vec3::from(thisFrameMousePosition.value_or(RawInput::mousePosition()));
}

int Input::touchCount()
{
    return thisFrameTouch ? 1 : RawInput::touchCount();
}

List<Touch> Input::touches()
{
    if (thisFrameTouch)
        return {*thisFrameTouch};
    return List<Touch>(RawInput::touches().begin(), RawInput::touches().end());
}

// The index is not looked at during a simulated touch, since touchCount() is 1 then.
Touch Input::GetTouch(int index)
{
    return thisFrameTouch ? *thisFrameTouch : Touch(RawInput::touches()[index]);
}

bool Input::anyKey()
{
    return thisFrameMousePosition || thisFrameTouch || keyPressed != KeyCode::None || RawInput::anyKey();
}

bool Input::anyKeyDown()
{
    const bool touchBegan = thisFrameTouch && thisFrameTouch->phase == TouchPhase::Began;
    const bool clickBegan = thisFrameMousePosition && clickDown;
    const bool keyBegan = keyPressed != KeyCode::None && keyDown;
    return touchBegan || clickBegan || keyBegan || RawInput::anyKeyDown();
}

bool Input::GetMouseButton(int button)
{
    return (button == 0 && thisFrameMousePosition) || RawInput::mouseButton(button);
}

bool Input::GetMouseButtonDown(int button)
{
    return clickDown || RawInput::mouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button)
{
    return clickUp || RawInput::mouseButtonUp(button);
}

bool Input::GetKey(KeyCode key)
{
    // While a key is simulated, other keys read as not held, even if they are down on the device.
    return keyPressed != KeyCode::None ? key == keyPressed : RawInput::key(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    return keyPressed != KeyCode::None && keyDown ? key == keyPressed : RawInput::keyDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return keyPressed != KeyCode::None && keyUp ? key == keyPressed : RawInput::keyUp(key);
}

// Scripts ask after keys by name every frame, and reading a name costs more than the usual answer: none is held.
bool Input::GetKey(std::string_view name)
{
    return anyKey() && GetKey(keyNamed(name).value_or(KeyCode::None));
}

bool Input::GetKeyDown(std::string_view name)
{
    return anyKeyDown() && GetKeyDown(keyNamed(name).value_or(KeyCode::None));
}

bool Input::GetKeyUp(std::string_view name)
{
    const bool isSimulatedRelease = keyPressed != KeyCode::None && keyUp;
    // There is no shortcut through anyKey() here as in the two lookups above, because at a release
    // no key need be down any more. During a simulated release the name must match in case as
    // well.
    return GetKeyUp(keyNamed(name, !isSimulatedRelease).value_or(KeyCode::None));
}

std::optional<KeyCode> Input::keyNamed(std::string_view name, bool ignoreCase)
{
    // Digits are cast from their character, so "7" becomes the KeyCode with the value 55. An
    // enumerator's name cannot begin with a digit, so these could not be found by name.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(name[0]);
    return enumFromName<KeyCode>(name, ignoreCase);
}

} // namespace casino
