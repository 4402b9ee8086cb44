#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class RichText;
class SceneObject;
} // namespace platform

namespace casino {

class JSON;

/// Credits for watching a rewarded video: whether one can be offered now, starting it, and collecting the server's
/// grant for it.
class WatchToEarn {
public:
    static constexpr float COINS_COMING_DIALOG_SPAWN_DELAY = 10.0f;
    static constexpr const char* REWARD_GRANT = "w2e_reward_grant";

    static void initializeAdAgencies();
    static bool isInitialized();
    static bool isAdAvailable();
    static bool isEnabled();
    /// Shows the offer button with its reward, or hides it and centres the collect button; says which.
    static bool initWatchToEarnUI(const Ref<SceneObject>& watchToEarnButton, const Ref<SceneObject>& collectButton,
        const Ref<RichText>& watchToEarnLabel, bool shouldShow);
    static void watchVideo(const std::string& src, bool playAudio);
    static void watchVideoClickHandler(
        const std::string& kingdom, const std::string& gameKey, const std::string& statSrc);
    static void markVideoWatched();
    static Routine waitForCollectDialog();
    static void collectCredits(Shared<JSON> data);
    static void logStat(bool isFailure);
    static void resetStaticClassData();

    static inline bool isServerEnabled = false;
    static inline int64_t rewardAmount = 0;
    static inline bool motdSeen = false;
    static inline int inventory = 0;
    static inline bool shouldServerLog = false;
    static inline float samplingThreshold = 1.1f;
    static inline std::string lastKnownSrc;
    static inline bool isWaitingForCollectDialog = false;
    /// Set when the server's deals switch the videos on.
    static inline bool isBraqEnabled = false;

private:
    /// The grants credited lately, so that one delivered twice is credited once.
    static inline List<std::string> collectedEvents;
    /// Each wait clears the flag only if no later video has started its own.
    static inline int waitNumber = 0;
};

} // namespace casino
