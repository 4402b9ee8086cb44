#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimer;
class JSON;

/// The love week: a social event of a few days, under a theme, for the players of its experiment. The server counts
/// the days and sends each day's faces, share count and link; the model pops the day's dialog once a day, keeps the
/// lobby's slides in step, names the day's reward and starts the screenshot upload.
class PlayerLoveWeek {
public:
    /// One of the player's highlights. The first is the favourite game, whose value is a game key.
    struct LoveWeekMemory {
        std::string type;
        std::string value;
        std::string title;
    };

    static constexpr int CHECK_DATA_COOLDOWN = 1800;
    static constexpr const char* SCREENSHOT_FILENAME = "plw_highlight_screenshot.png";
    static constexpr const char* REWARD_KEY_LIVE_DATA_FORMAT = "PLAYER_LOVE_REWARDKEY_DAY{0}";
    static constexpr const char* ASSET_BUNDLE_FORMAT = "player_love_week_{0}";
    static constexpr const char* SOUND_BUNDLE = "main_snd_player_love_week_olympic";
    static constexpr const char* DATA_EVENT = "player_love_data";
    static constexpr const char* UPLOAD_URL_EVENT = "player_love_upload_url";
    static constexpr const char* CAROUSEL_ACTION_DAILY = "player_love_week";
    static constexpr const char* CAROUSEL_ACTION_HIGHLIGHTS = "player_love_week_highlights";
    static constexpr int LAST_DAILY_DAY = 7;

    static void init();
    static void getData();
    static void processData(Shared<JSON> data);

    static int eventLength();
    static std::string currentTheme();
    static bool isActive();
    static bool shouldAutoShowDialog();
    static void showDailyDialog();
    static std::string favoriteGame();
    /// Three different ids in the order drawn, or nothing when fewer than three different ones are held.
    static std::optional<List<std::string>> getRandomCommunityIds();
    static std::string getThemeReward();
    static std::string getThemeImage();
    static bool isDailyRewardValid();

    static void checkCarousels();
    static void activateCarousels();
    static void deactivateCarousels();

    static void takeScreenshot();
    static void uploadUrlCallback(Shared<JSON> data);

    static void resetStaticClassData();
    /// The cooldown outlives a game reset, but not the engine.
    static void forgetCooldown();

    static inline int currentDay = 0;
    static inline int shareCount = 0;
    static inline std::optional<List<std::string>> communityIds;
    static inline std::string openGraphUrl;
    static inline int _eventLength = -1;
    static inline int memberSinceYear = 0;
    static inline std::optional<List<std::string>> helpfulFriendIds;
    static inline std::optional<List<LoveWeekMemory>> highlightMemories;
    static inline std::string highlightOpenGraphUrl;
    static inline Shared<GameTimer> checkDataTimer;
};

} // namespace casino
