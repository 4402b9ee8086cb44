#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A small per-player value that the server stores for us. One that the global data does not name is kept in the
/// device's settings instead.
class CustomPlayerData {
public:
    static constexpr const char* CHARM_WITH_BUY_VIEWED_MOTD_VERSION = "charm_with_buy_viewed_motd_version";
    static constexpr const char* DAILY_CHALLENGE_DID_WIN = "daily_challenge_did_win";
    static constexpr const char* DOUBLE_FREE_SPINS_MOTD_LAST_SEEN = "double_free_spins_last_seen";
    static constexpr const char* DYNAMIC_MOTD_VIEW_COUNT = "dynamic_motd_view_count";
    static constexpr const char* DYNAMIC_MOTD_LAST_SHOW_TIME = "dynamic_motd_last_show_time";
    static constexpr const char* DYNAMIC_MOTD_LAST_DATA = "dynamic_motd_last_data";
    static constexpr const char* ECONOMY_MIGRATION_BUY_SEEN = "economy_migration_buy_seen";
    static constexpr const char* ECONOMY_MIGRATION_BET_SEEN = "economy_migration_bet_seen";
    static constexpr const char* FTUE_COLLECTED_DAILY_BONUS = "ftue_collected_daily_bonus";
    static constexpr const char* HAS_CLICKED_FIRST_PTR_NODE = "ptr_clicked_first_node";
    static constexpr const char* VOZ_LOBBY_COMPLETE_SEEN = "voz_lobby_complete_seen";
    static constexpr const char* PATH_TO_RICHES_SEEN_CHALLENGE_OVER_DIALOG = "path_to_riches_seen_challenge_over";
    static constexpr const char* PATH_TO_RICHES_SEEN_FINAL_WHEEL = "path_to_riches_seen_final_wheel";
    static constexpr const char* PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG = "player_love_week_last_day_seen_dialog";
    static constexpr const char* PLAYER_LOVE_WEEK_LAST_DAY_REWARD_COLLECTED =
        "player_love_week_last_day_reward_collected";
    static constexpr const char* PLAYER_LOVE_WEEK_CURRENT_START = "player_love_week_current_start";
    static constexpr const char* RAINY_DAY_MAINTENANCE_HAS_SHOWED = "rainy_day_maintenance_has_showed";
    static constexpr const char* RECENTLY_VIEWED_NEW_GAME_MOTD_MOBILE = "recently_viewed_new_game_motd_mobile";
    static constexpr const char* SHOWN_INCENTIVE_INVITE_INTRO = "incentivized_friend_invite_seen";
    static constexpr const char* SHOWN_VIP_WELCOME_DIALOG = "shown_vip_welcome_dialog";
    static constexpr const char* BRAQ_SALE_VIEWED_HAPPY_HOUR = "braq_sale_viewed_happy_hour";
    static constexpr const char* BRAQ_SALE_VIEWED_PAYER_REACTIVATION = "braq_sale_viewed_payer_reactivation";
    static constexpr const char* BRAQ_SALE_VIEWED_POPCORN = "braq_sale_viewed_popcorn";
    static constexpr const char* BRAQ_SALE_LAST_VIEWED_POPCORN = "braq_sale_last_viewed_popcorn";
    static constexpr const char* BRAQ_SALE_VIEWED_VIP_SALE = "braq_sale_viewed_vip_sale";
    static constexpr const char* SHOW_AGE_GATE = "show_age_gate";
    static constexpr const char* SEEN_SUBSCRIBER_FTUE = "seen_subscriber_ftue";

    CustomPlayerData(std::string name, std::string updated, std::string val);

    /// Takes the names of the server's fields from the global data, and their values from the login data.
    static void populateFields(const List<Shared<JSON>>& data);
    static void populateAll(const Shared<JSON>& data);

    /// The first read of a field that has no value yet fixes that read's default as its value.
    static Shared<CustomPlayerData> getData(const std::string& key, const std::string& defaultValue = {});
    static std::string getString(const std::string& key, const std::string& defaultValue = {});
    static bool getBool(const std::string& key, bool defaultValue = false);
    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0);

    /// Changes the value without telling the server, and tells whether the server keeps this field.
    static bool setValueLocal(const std::string& key, const std::string& value);
    static void setValue(const std::string& key, bool value);
    static void setValue(const std::string& key, int value);
    static void setValue(const std::string& key, float value);
    static void setValue(const std::string& key, const std::string& value);
    static void setValue(const std::string& key, const char* value);

    static void resetStaticClassData();

    std::string keyName;
    std::string lastUpdated;
    std::string value;
    bool isPlayerPref = false;
};

} // namespace casino
