#pragma once

union SDL_Event;

namespace platform {

/// Passes a mouse, finger or keyboard event of the window on to RawInput, and ignores any other.
void injectWindowEvent(const SDL_Event& event);

} // namespace platform
