#pragma once

#include "core/Prelude.h"
#include "core/data/Data.h"
#include "devtools/DevGUIMenuAdServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"

namespace casino {

/// Credits for watching a video.
class WatchToEarn {
public:
    // TODO(rewards): offering and rewarding the videos.
    static inline int inventory = 0;
    static inline int64_t rewardAmount = 0;
    /// Set when the server's deals switch the videos on.
    static inline bool isBraqEnabled = false;

    // TODO(rewards): offer the videos. Until then these members answer as an inactive feature would.
    static void initializeAdAgencies() {}
    static inline bool isServerEnabled = false;
    static inline bool motdSeen = false;
    static inline float samplingThreshold = 0;
    static bool isEnabled() { return false; }
    static void watchVideo(const std::string& source, bool shouldLogStats) {}
    // TODO(rewards): count the click for the surface and start a video through the rewarded-video ads.
    static void watchVideoClickHandler(const std::string& kingdom, const std::string& klass, const std::string& source)
    {
    }
    static inline bool shouldServerLog = false;
    static void logStat(bool isFailure) {}
    static void markVideoWatched() {}
    // TODO(rewards): ask the rewarded-video network; only the panel's test switch answers yet.
    static bool isInitialized() { return Data::debugMode && DevGUIMenuAdServices::superSonicTestMode; }
    // TODO(rewards): ask the rewarded-video network for a video; only the panel's test switch answers yet.
    static bool isAdAvailable() { return Data::debugMode && DevGUIMenuAdServices::superSonicTestMode; }
    static bool initWatchToEarnUI(const Ref<SceneObject>& offerButton, const Ref<SceneObject>& collectButton,
        const Ref<RichText>& label, bool isWanted)
    {
        offerButton->setActive(false);
        return false;
    }
};

} // namespace casino
