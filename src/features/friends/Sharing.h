#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

/// Shares a picture through the device.
class Sharing {
public:
    // TODO(sharing): not built yet; these members answer as an inactive feature would.
    static bool isAvailable() { return false; }
    static void shareGameEventWithScreenShot(const std::string& subjectKey, const std::string& eventName,
        const std::string& body, const std::string& bodyKey, const std::string& statsFamily,
        const std::string& sourceGame)
    {
    }
    // TODO(feature): capture the screen, then share the subject, the body and the picture through the device.
    static Routine waitForCaptureScreenThenShare(std::string subject, std::string body, std::string url) { return {}; }
};

} // namespace casino
