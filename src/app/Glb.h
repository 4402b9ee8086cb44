#pragma once

#include "core/Prelude.h"
#include "core/data/SpecialWinSurfacing.h"
#include "core/game/AppSettings.h"

namespace platform {
class Camera;
}

namespace casino {

class JSON;

/// The app's globals: the settings that the server fills at start-up, the changes of scene and the game reset. What the
/// floors below the game read of the settings is in AppSettings, which this builds on.
class Glb : public AppSettings {
public:
    enum class DailyBonus { NONE, SEVEN_DAY_NONE, SEVEN_DAY_PRE, SEVEN_DAY_POST };

    static constexpr int DAILY_BONUS_MODE_MAX = 3;

    static constexpr const char* STARTUP_LOGIC_SCENE = "Startup Logic";
    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr const char* LOBBY_SCENE = "Lobby";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr const char* RESET_SCENE = "ResetGame";

    /// Whether the server asks for a newer client and the store page is known.
    static bool isUpdateAvailable();
    static int appStartCount();
    static void incrementAppStartCount();
    static std::string ogObjectBaseURL();
    static std::string storeName();

    static bool isNothingHappening();
    static bool isNothingExceptDialogsHappening();

    static Ref<Camera> mainCamera();
    static void setMainCamera(Ref<Camera> camera);
    static void memoryCleanup();
    static void emptyGameSymbolCache();
    /// Goes back to the music of the running game, or of the lobby.
    static Routine restoreMusic(float delay);
    /// Writes to the on-screen developer log, if that is switched on.
    static void editorLog(const List<std::string>& textItems);

    /// The first spins of each game are recorded as transactions of the crash reporter.
    static bool isRecordingSpinTransactions();
    static void beginSpinTransaction();
    static void endSpinTransaction();
    static void failSpinTransaction(const std::string& errorMsg);
    static void leaveSpinGameBreadcrumb(const std::string& msg);

    static void loadLobby();
    /// Goes to the game on top of the game stack.
    static void loadGame();
    static Routine prepGameLoad();
    /// Adds a machine's downloaded data file to the app-wide tables, as its first load does. False when the file makes
    /// no game.
    static bool registerGameData(const std::string& gameKey, const Shared<JSON>& data);
    static Routine loadScene(std::string sceneName);
    /// Leaves everything and starts the app again from the beginning.
    static void resetGame(const std::string& reason);
    /// Clears the static state of every class that has registered a reset.
    static void reinitializeGame();

    static void resetStaticClassData();

    // Run-time state.

    static inline bool allowOptimizedFlatSymbols = true;
    static inline bool loadOptimizedFlatSymbolsOvertime = false;
    static inline bool spinTransactionInProgress = false;
    static inline bool appStartIncrimented = false;

    // From the basic data.

    static std::string stageName;
    static std::string appNamespace;
    static std::string appId;
    static std::string appDomain;
    static std::string dataUrl;
    static std::string requestUrl;
    static std::string ogObjectBaseUrl;
    static std::string statsUrl;
    static std::string loginUrl;
    static std::string minClientVersion;
    static std::string clientSocialURL;
    static std::string MOTD_KEY;

    // From the live data.

    static std::string pqnSlotsClientAppstoreURL;
    static List<std::string> devicesForceReloadOnResume;
    static inline bool SHOW_EARLY_ACCESS_TAG = false;
    static inline bool UNLOCK_ALL_GAMES = false;
    static inline int UNLOCK_ALL_GAMES_START_TIME = 0;
    static inline int UNLOCK_ALL_GAMES_END_TIME = 0;
    static inline int ENGAGEMENT_REWARD_MULTIPLIER = 2;
    static inline bool CHARM_INTRO_ENABLED = false;
    /// -1 is no cap.
    static inline int64_t MAX_BET_AMOUNT = -1;
    static std::string NEED_CREDITS_DEFAULT_PACKAGE;
    static inline int mobileBuyTwiceMultiplier = 0;
    static std::string STARTER_PACK_DEFAULT_PACKAGE;
    static inline int STARTER_PACK_DEFAULT_BONUS = 0;
    static List<std::string> BUY_PAGE_DEFAULT_PACKAGES;
    static std::string DYNAMIC_MOTD_JSON_STRING;
    static inline int CRITTERCISM_SPIN_RECORD_COUNT = 10;
    static inline bool SHOULD_HIDE_GOOGLE_PLUS = false;
    static std::string CHECK_PAYMENT;
    static inline int RANDOM_LOGGING_VALUE = 1;
    static std::string HELP_LINK_FORUM;
    static std::string HELP_LINK_TERMS;
    static std::string HELP_LINK_PRIVACY;
    static std::string FACEBOOK_LINK_APPLICATIONS;
    static inline int SUPER_WIN_THRESHOLD = 25;
    static inline int MEGA_WIN_THRESHOLD = 50;
    static inline bool IS_USING_VIP_EARLY_ACCESS_WAGER_SETS = false;
    static inline bool IS_USING_VIP_EARLY_ACCESS_WAGER_SETS_VIP_MIN_WAGER = false;

    // From the global data.

    static inline float DIALOG_ANIM_TIME = 0.25f;
    static inline int VIP_POINTS_PER_INVITED_FRIEND = 0;
    static inline int VIP_POINTS_PER_DAY = 0;
    static inline int BIG_WIN_THRESHOLD = 5;
    static inline int CHALLENGE_BONUS_CREDITS = 100;
    static inline int GIFTING_CREDITS = 0;
    static inline int DAILY_BONUS_MAX_CHIP_COUNT = 0;
    static inline int CREDIT_SEND_RETURN_AMOUNT = 5;
    static inline int LOW_CHIPS_MULTIPLIER = 0;
    static inline float ROLLUP_MULTIPLIER = 0.75f;
    static inline int64_t INITIAL_CREDITS = 5000;
    static inline int NUMBER_OF_RANDOM_FACTS = 0;
    static inline int INFINITE_SPIN_TIME_ALLOWED = 0;
    static inline int GLOBAL_BASE_WAGER = 100;
    static inline float MOBILE_AUTO_CLOSE_DIALOG_SECONDS = 3;
    static inline DailyBonus DAILY_BONUS_MODE = DailyBonus::NONE;
    static inline bool SHOW_TUTORIALS = false;
    static inline bool USE_SWRVE_DATA = false;
    static inline bool ALLOW_CREDITS_PURCHASE = false;
    static inline int SPIN_SAFETY_TIMOUT = 0;
    static inline int LIKE_DAILY_VIP_POINTS_REWARD = 0;
    static inline int LIKE_INCENTIVE_VIP_POINTS_REWARD = 0;
    static inline int64_t DEFAULT_BANKROLL_BET_PCT = 0;
    static inline int UNLOCK_HIGH_LIMIT_LOBBY = 0;
    static inline float MOBILE_RESET_HOURS = 24;
    static inline int PROGRESSIVE_JACKPOT_UPDATE = 20;
    static inline int CHARM_SEND_LIMIT = 5;
    static inline int STARTERPACK_SEC_AFTER_INSTALL = -1;
    static inline int STARTERPACK_SEC_REPEAT_PERIOD = 0;
    static inline SpecialWinSurfacing SURFACING_QUEST_RACE_TO_RICHES_WIN = SpecialWinSurfacing::POST_NORMAL_OUTCOMES;
    static inline SpecialWinSurfacing SURFACING_MYSTERY_GIFT_WIN = SpecialWinSurfacing::POST_NORMAL_OUTCOMES;
    static inline SpecialWinSurfacing SURFACING_PROGRESSIVE_WIN = SpecialWinSurfacing::PRE_REEL_STOP;
    static inline SpecialWinSurfacing SURFACING_CHARM_WIN = SpecialWinSurfacing::POST_NORMAL_OUTCOMES;
    static inline int UNLOCK_ALL_GAMES_MOTD_COOL_DOWN = 7;
    static inline int RAINY_DAY_MOTD_MIN_LEVEL = 8;
    static inline int LINKED_VIP_MIN_LEVEL = 5;
    static List<Shared<JSON>> popcornSalePackages;
    static List<Shared<JSON>> progressiveJackpots;

    // From the login data.

    static inline int64_t EARLY_ACCESS_MIN_BET_MULTIPLIER = 1;
    static std::string EARLY_ACCESS_WAGER_SET;
};

} // namespace casino
