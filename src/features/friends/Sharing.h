#pragma once

#include "core/Prelude.h"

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
};

} // namespace casino
