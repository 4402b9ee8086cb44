#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// The rewarded videos of watch-to-earn: starts the advertiser's service for the player, knows whether a video can be
/// shown, mutes the game while one plays, and reports every event.
class SupersonicAdManager : public Counted {
public:
    static Shared<SupersonicAdManager> Instance();

    static bool isInitialized() { return _isInitialized; }
    static bool isAdAvailable() { return _isInitialized && _isAdAvailable; }

    /// For the player who is logged in now.
    void PerformInit();
    void showRewardedVideo();

    static std::string generateServerLog(
        const std::string& functionName, const std::string& title, const std::string& extra);

    static void RewardedVideoInitSuccess();
    static void RewardedVideoInitFail(std::string description);
    static void RewardedVideoAvailabilityChange(bool doVideosExist);
    static void RewardedVideoAdCredited();
    static void RewardedVideoDidClose();
    static void RewardedVideoDidOpen();
    static void RewardedVideoEnd() {}
    static void RewardedVideoStart() {}

    static void resetStaticClassData();

    static inline std::string SUPERSONIC_APP_KEY = "NOTYET";
    static inline std::string SUPERSONIC_UNIQUE_ID = "notyet";
    static inline int viewLimit = -1;

private:
    static void enableListeners();

    static inline bool _isInitialized = false;
    static inline bool _isAdAvailable = false;
    static inline std::string initAppKeySent = "notyet";
    static inline std::string initIdSent = "notyet";
    static inline OrderedMap<std::string, std::string> initExtraData;
    static inline bool oldMusicMuted = false;
    static inline bool oldSoundMuted = false;
};

} // namespace casino
