#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shares a game event through the device's share sheet: a picture of the screen, a subject, and a text that ends
/// with the store link. One share runs at a time.
class Sharing {
public:
    static constexpr const char* SCREENSHOT_FILENAME = "game_event_screenshot.png";
    /// How long the capture may take to be readable before the share is given up.
    static constexpr float CAPTURE_TIME_LIMIT = 10;
    static constexpr float CAPTURE_POLL_INTERVAL = 0.25f;

    /// The store link when the live data gives none.
    static std::string DEFAULT_URL;

    /// Whether the player's experiments have native sharing on.
    static bool isAvailable();
    static bool isNativeSharingExecuting() { return isExecuting; }

    /// `body` is the player's own text, or empty for the `bodyKey` text; `statFamily` empty counts nothing; `srcGame`
    /// empty names the game being played.
    static void shareGameEventWithScreenShot(const std::string& subjectKey, const std::string& eventName,
        const std::string& body, const std::string& bodyKey, const std::string& statFamily, const std::string& srcGame);
    /// Captures the screen, waits until the picture can be read back, and opens the share sheet with it.
    static Routine waitForCaptureScreenThenShare(std::string subject, std::string body, std::string storeURL);

    static void resetStaticClassData();

private:
    static inline bool isExecuting = false;
};

} // namespace casino
