#pragma once

#include <string>

namespace casino {

/// What the rewarded videos (SupersonicAdManager) tell the game of them: watch to earn, the lobby's carousel and the
/// developer panel, which live above this floor and define these (store/rewards/WatchToEarn.cpp,
/// features/promotions/carousel/LobbyCarousel.cpp and devtools/DevGUIMenuAdServices.cpp), so a program without them
/// does not link.
struct WatchToEarnLinks {
    /// WatchToEarn::logStat().
    static void logStat(bool isFailure);
    /// WatchToEarn::markVideoWatched(): the player has watched a video to its end and earns its reward.
    static void videoWatched();
    /// WatchToEarn::shouldServerLog: whether the videos' events go to the server's log.
    static bool shouldServerLog();
    /// LobbyCarousel::checkWatchToEarn(), while the lobby's carousel is up: its slide follows whether a video is on
    /// offer.
    static void offersChanged();
    /// DevGUIMenuAdServices::w2eLog(): the developer panel's log of the videos.
    static void debugLog(const std::string& text);
};

} // namespace casino
