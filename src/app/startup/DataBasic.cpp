/*
 * Spreads the basic data over the settings of the game. DataReaders::basicDataRead first takes
 * endpoints, data locations and SDK values from the JSON sections, then the tunable values from
 * Data::liveData, and after that lets features initialize themselves on top of those settings.
 * Nearly everything lands in statics of Glb or of the feature concerned, where later start-up
 * steps and the player's login pick it up. The flag that lets BasicInfoLoader go on is raised only
 * after all sections have been read.
 */
#include "core/data/Data.h"
#include "core/data/DataReaders.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/LoadGlobalData.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/prompts/SoftwareUpdateDialog.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/friends/FacebookMember.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/quests/Quest.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyOption.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Strings.h"
#include "platform/storage/Settings.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "services/RateMe.h"
#include "services/ads/SupersonicAdManager.h"
#include "slots/data/SlotGameData.h"
#include "store/buffs/ModifyLevelupBonusMultiplierBuff.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/sales/RainyDayEvent.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

namespace {

// Takes the place of a URL the data does not give, so that a missing one shows up as this text in
// whatever is built from it.
constexpr const char* badUrl = "BAD_URL";

void readEndpoints(const JSON& data)
{
    Glb::stageName = data.getString("stage");
    Glb::appNamespace = data.getString("app_namespace");
    Glb::appId = data.getString("app_id");
    Glb::urlPrefix = data.getString("url_prefix");
    Glb::appDomain = data.getString("app_domain");
    // Joined without a separator, and the three script URLs below are built on the result, so this
    // line must precede them and data_url must end in a slash. A domain "D/" with the path "x/"
    // gives "D/x/", and the action URL becomes "D/x/game.php".
    Glb::dataUrl = Glb::appDomain + data.getString("data_url");
    Glb::requestUrl = data.getString("request_url");
    Glb::ogObjectBaseUrl = data.getString("og_object_base_url");
    Glb::actionUrl = Glb::dataUrl + "game.php";
    Glb::logErrorUrl = Glb::dataUrl + "log_error.php";
    Glb::logEventUrl = Glb::dataUrl + "log_event.php";
    Glb::statsUrl = data.getString("stats_url");
    Glb::loginUrl = data.getString("qid_login_url");
    Glb::qidCheckUrl = data.getString("qid_check_url");
    // The version that ClientVersionCheck names when it turns a client away.
    Glb::minClientVersion = data.getString("min_client");
    Glb::clientSocialURL = data.getString("google_plus_url", "https://social.example/lucky-reels");
    // Redirects to the second bundle folder: "/a/bundles/b/" becomes "/a/bundlesv2/b/". The
    // slashes on both sides are part of the match, so a path that already has "/bundlesv2/" stays
    // as it is, and so does one that ends in "/bundles".
    Glb::bundleBaseUrl = replaceAll(data.getString("bundle_base_url"), "/bundles/", "/bundlesv2/");
    Glb::mobileStreamingAssetsUrl = data.getString("mobile_streaming_assets_base_url", badUrl);
    Glb::staticAssetHosts = data.getStringArray("static_asset_hosts");
}

void readStaticDataBases(const JSON& data)
{
    SlotGameData::baseUrl = data.getString("game_data_base_url", badUrl);
    LobbyOption::baseUrl = data.getString("lobby_data_base_url", badUrl);
    Quest::baseUrl = data.getString("quest_data_base_url", badUrl);
    CarouselData::versionUrl = data.getString("mlcs_url", badUrl);
    LoLa::versionUrl = data.getString("lola_url", badUrl);
    // The version is text, so its default is the string "0" and not a number.
    SlotGameData::dataVersion = data.getString("data_version", "0");
    FacebookMember::graphEndpoint = data.getString("social_graph_url");
}

// Each limit falls back on its own, so the data may override one and leave the other two at their
// defaults.
void readPushPromptLimits(const JSON& data)
{
    Glb::PUSH_NOTIF_SOFT_PROMPT_THROTTLE = data.getInt("push_notif_soft_prompt_throttle", 48);
    Glb::PUSH_NOTIF_SOFT_PROMPT_CAP = data.getInt("push_notif_soft_prompt_cap", 5);
    Glb::PUSH_NOTIF_SOFT_PROMPT_FREQUENCY = data.getInt("push_notif_soft_prompt_frequency", 4);
}

void readSdkSettings(const JSON& data)
{
    sdk::QorvexConstantsGame::auth_qid = data.getString("auth_qid");
    sdk::QorvexConstantsGame::auth_user_id = data.getString("auth_user_id");
    sdk::QorvexConstantsGame::auth_user_hash = data.getString("auth_user_hash");

    const std::string number = data.getString("FB_GRAPH_CALL_ANDROID");
    // Builds a path segment with its own trailing slash: "2.8" becomes "v2.8/". A missing number
    // gives an empty segment instead of "v/", so a URL joined with it stays well formed.
    const std::string graphVersion = number.empty() ? "" : 'v' + number + '/';
    sdk::QorvexConstants::FbGraphVersion = graphVersion;
    logInfo("fb_graph_version: " + graphVersion);
}

// Two kinds of default are used here. Most keys fall back to a fixed value, while packages and
// help links pass the current Glb value as the default, so a key the live data lacks leaves the
// built-in setting in place.
void readAppSettings(const LiveData& live)
{
    Glb::mobileStreamingAssetsVersion = live.getInt("STREAMING_ASSET_VERSION");
    // Also written to Settings, under a different name, so the version can be read there without
    // the live data.
    Settings::setInt("mobileAssetStreamingVersion", Glb::mobileStreamingAssetsVersion);
    // The address ClientVersionCheck opens when the player has to update; if it is empty, that
    // class can only log an error.
    Glb::clientAppstoreURL = live.getString("CLIENT_APPSTORE_URL");
    Glb::pqnSlotsClientAppstoreURL = live.getString("PQN_SLOTS_STORE_URL");
    Glb::devicesForceReloadOnResume = live.getArray("DEVICES_RELOAD_ON_RESUME");
    Glb::SHOW_EARLY_ACCESS_TAG = live.getBool("SHOW_EARLY_ACCESS_TAG");
    // These three values feed the timer that SlotsPlayer::init builds, so they have to be set
    // before the login data is read.
    Glb::UNLOCK_ALL_GAMES = live.getBool("UNLOCK_ALL_GAMES");
    Glb::UNLOCK_ALL_GAMES_END_TIME = live.getInt("UNLOCK_ALL_GAMES_END_TS");
    Glb::UNLOCK_ALL_GAMES_START_TIME = live.getInt("UNLOCK_ALL_GAMES_START_TS");
    Glb::ENGAGEMENT_REWARD_MULTIPLIER = live.getInt("ENGAGEMENT_REWARD_MULTIPLIER", 1);
    Glb::CHARM_INTRO_ENABLED = live.getBool("CHARM_INTRO_ON_OFF");
    // -1 marks that the live data gave no maximum, as opposed to a real amount.
    Glb::MAX_BET_AMOUNT = live.getLong("MAX_BET_AMOUNT", -1);
    Glb::JSON_CACHE_FORMAT = live.getString("JSON_CACHING", "0");
    // The current value doubles as the fallback, so reading again without the key keeps what an
    // earlier read has set.
    Glb::NEED_CREDITS_DEFAULT_PACKAGE = live.getString("OOC_FALLBACK_PACKAGE", Glb::NEED_CREDITS_DEFAULT_PACKAGE);
    Glb::mobileBuyTwiceMultiplier = live.getInt("REPURCHASE_MULTIPLIER", 1);
    Glb::STARTER_PACK_DEFAULT_PACKAGE = live.getString("STARTER_PACKAGE", Glb::STARTER_PACK_DEFAULT_PACKAGE);
    Glb::STARTER_PACK_DEFAULT_BONUS = live.getInt("STARTER_PACKAGE_BONUS", Glb::STARTER_PACK_DEFAULT_BONUS);
    Glb::BUY_PAGE_DEFAULT_PACKAGES = live.getArray("BUY_PAGE_FALLBACK_PACKAGES", Glb::BUY_PAGE_DEFAULT_PACKAGES);
    Glb::DYNAMIC_MOTD_JSON_STRING = live.getString("DYNAMIC_MOTD_JSON");
    Glb::STATS_BYPASS = live.getBool("STATS_BYPASS");
    Glb::CRITTERCISM_SPIN_RECORD_COUNT = live.getInt("CRITTERCISM_SPIN_RECORD_COUNT", 10);
    Glb::SHOULD_HIDE_GOOGLE_PLUS = live.getBool("HIDE_GOOGLE_PLUS");
    LobbyOption::minSpinCountSorting = live.getInt("MIN_SPINCOUNT_SORTING", 50);
    SoftwareUpdateDialog::instructionUrl = live.getString("SOFTWARE_UPDATE_URL");
    SoftwareUpdateDialog::minVersion = live.getString("SOFTWARE_UPDATE_MIN_VERSION");
    // Fixed here and not taken from the live data, unlike its neighbours.
    Glb::CHECK_PAYMENT = "new";
    Glb::RANDOM_LOGGING_VALUE = live.getInt("RANDOM_LOGGING_VALUE", 1);
    RateMe::MIN_PROMPT_LEVEL = live.getInt("MIN_RATE_APP_LEVEL", 1);
    Glb::HELP_LINK_FORUM = live.getString("HELP_LINK_FORUM", Glb::HELP_LINK_FORUM);
    Glb::HELP_LINK_SUPPORT = live.getString("HELP_LINK_SUPPORT", Glb::HELP_LINK_SUPPORT);
    Glb::HELP_LINK_TERMS = live.getString("HELP_LINK_TERMS", Glb::HELP_LINK_TERMS);
    Glb::HELP_LINK_PRIVACY = live.getString("HELP_LINK_PRIVACY", Glb::HELP_LINK_PRIVACY);
    SupersonicAdManager::SUPERSONIC_APP_KEY = live.getString("SUPERSONIC_APPLICATION_KEY");
    SupersonicAdManager::viewLimit = live.getInt("SUPERSONIC_VIEW_LIMIT", -1);
    WatchToEarn::samplingThreshold = live.getFloat("W2E_SAMPLING_THRESHOLD", 1.1f);
    // The two win thresholds are read separately and nothing here checks their order, so the live
    // data has to keep the mega threshold above the super one, as the defaults 25 and 50 do.
    Glb::SUPER_WIN_THRESHOLD = live.getInt("SUPER_WIN_THRESHOLD", 25);
    Glb::MEGA_WIN_THRESHOLD = live.getInt("MEGA_WIN_TRESHOLD", 50);
}

void readGameUnlockSettings(const LiveData& live)
{
    FTUEGameUnlockDialog::setupFtueGameList(live.getArray("FTUE_GAME_LIST"));
    FTUEGameUnlockDialog::setupForcedUnlockList(live.getArray("FTUE_AUTOSELECTED_GAME_LIST"));
    FTUEGameUnlockDialog::pinnedUnlockedGame = live.getString("FTUE_PINNED_UNLOCK_GAME");
    // A new range object replaces the old one on each read, so code that held on to the earlier
    // pointer would not see the new dates.
    LoLa::sneakPreviewTimeRange =
        makeShared<GameTimerRange>(live.getInt("SNEAK_PREVIEW_START_DATE"), live.getInt("SNEAK_PREVIEW_END_DATE"));
}

// The rates go through Data::getSampling, which decides each log for this client, while payments
// and push notifications are plain switches. These are assignments, so running this after
// SlotsPlayer::readAccess would undo the logging forced for a single player.
void drawLoggingSwitches(const LiveData& live)
{
    Glb::serverLogLoadTime = Data::getSampling("Server Load Time Logging", live.getInt("LOG_CLIENT_LOADTIME_RATE"));
    Glb::serverLogErrors = Data::getSampling("Server Error Logging", live.getInt("LOG_CLIENT_ERROR_RATE"));
    Glb::serverLogWarnings = Data::getSampling("Server Warning Logging", live.getInt("LOG_CLIENT_WARNING_RATE"));
    Glb::serverLogPurchasablePackages =
        Data::getSampling("PurchasablePackage Logging", live.getInt("LOG_CLIENT_PACKAGES_RATE"));
    Glb::serverLogDeviceInfo =
        Data::getSampling("Server Device Info Logging", live.getInt("LOG_CLIENT_DEVICE_INFO_RATE"));
    Glb::serverLogPayments = live.getBool("LOG_CLIENT_PAYMENTS");
    Glb::serverLogPushNotifications = live.getBool("LOG_CLIENT_PUSH_NOTIFICATION");
}

// Takes the shared pointer and not a plain reference, as the others do, because
// MOTDFramework::init is given the pointer itself. It runs after the other live-data readers, so
// the features start with the Glb settings already filled.
void setUpFeatures(const Shared<LiveData>& live)
{
    CollectBonusDialog::setTheme(live->getString("DAILY_BONUS_THEME"));
    RainyDayEvent::init();
    MOTDFramework::init(live);
    Glb::IS_USING_VIP_EARLY_ACCESS_WAGER_SETS = live->getBool("USE_VIP_EARLY_ACCESS_WAGER_SETS");
    Glb::IS_USING_VIP_EARLY_ACCESS_WAGER_SETS_VIP_MIN_WAGER =
        live->getBool("USE_VIP_EARLY_ACCESS_WAGER_SETS_VIP_MIN_WAGER");
    ModifyLevelupBonusMultiplierBuff::init();
    MysteryGift::init();
    CreditSweepstakes::init();
    LinkedVipProgram::init();
}

void cacheCommonBundles()
{
    AssetBundleManager::cache("shaders", true);
    for (const char* bundle : {"main_img_lobby_options", "main_snd_features", "main_snd_slots_common"})
        AssetBundleManager::cache(bundle, false);
}

} // namespace

/// Hands the basic data's sections to the game's features; the session's clock has started from it.
void DataReaders::basicDataRead(const Shared<JSON>& data)
{
    readEndpoints(*data);
    // The global data is fetched right after the basic data, so its URL has to be known by the end
    // of this call.
    LoadGlobalData::setGlobalDataURL(data);
    readStaticDataBases(*data);
    readPushPromptLimits(*data);
    readSdkSettings(*data);
    // Trimmed so that stray spaces around the configured key do not become part of it. Without a
    // configured key the built-in one stays.
    Glb::MOTD_KEY = trim(data->getString("android_motd_key", Glb::MOTD_KEY));
    // Gives the player a bonus value before the login record is applied; SlotsPlayer::readRecord
    // writes the same field from the player's own data.
    SlotsPlayer::instance()->mergeBonus = data->getLong("merge_bonus", SlotsPlayer::defaultMergeBonus);

    // Data::liveData must be set by now, as it is dereferenced from here on.
    readAppSettings(*Data::liveData);
    readGameUnlockSettings(*Data::liveData);
    drawLoggingSwitches(*Data::liveData);
    setUpFeatures(Data::liveData);
    // Raised only after every reader has returned. A fault in one of them leaves it as it was, and
    // BasicInfoLoader stops when it finds the flag unset.
    Data::isBasicDataSet = true;
    cacheCommonBundles();
}

} // namespace casino
