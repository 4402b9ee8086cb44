/*
 * Reads the screen's values so that callers need not handle exceptions.
 */
#include "sdk/engine/ScreenInfo.h"

#include "platform/render/Screen.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"

namespace sdk::ScreenInfo {

namespace {

// T follows from the reader's return type, so Dpi stays a float while the sizes are ints. A
// returned 0 therefore means "unknown" to callers.
template <typename T>
T readOrZero(T (*read)(), const char* failure)
{
    try {
        return read();
    } catch (...) {
        Log<DeviceInfoLog>::Error(ExceptionPtr::current(), failure);
        return 0;
    }
}

} // namespace

int Width()
{
    return readOrZero(platform::Screen::width, "ScreenInfo.Width threw an exception.");
}

int Height()
{
    return readOrZero(platform::Screen::height, "ScreenInfo.Height threw an exception.");
}

float Dpi()
{
    return readOrZero(platform::Screen::dpi, "ScreenInfo.Dpi threw an exception.");
}

} // namespace sdk::ScreenInfo
