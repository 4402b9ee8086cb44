#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's log of the stories posted to the player's feed.
class DevGUIMenuFacebook : public DevGUIMenu {
public:
    /// Called in debug mode only, by the feed stories.
    static void facebookLog(const std::string& msg);
    /// The log outlasts a game reset.
    static void resetStaticClassData() {}

    static inline std::string trackingLog;
    static inline std::string trackingDisplayLog;

protected:
    void drawGuts() override;

private:
    size_t logBufferSize = 0;
};

} // namespace casino
