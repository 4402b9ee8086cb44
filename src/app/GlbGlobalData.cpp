/*
 * Four readers share out the game's own part of the global data: one fills the constants of Glb,
 * one its two lists, one starts the lobby's sound and one may put up a dialog. Each is registered
 * at the foot with its own name and the name of another reader, and these names form the chain
 * that sets the order. The constants follow "Localize" and the lists follow the constants, while
 * the sound waits for "CustomPlayerData" and the device check for the sound. The results stay in
 * static members of Glb, and nothing is returned.
 */
#include "app/Glb.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "core/text/CommonDeviceInfo.h"
#include "dialogs/GenericDialog.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "ui/MobileUIUtil.h"

namespace casino {

// What the global data holds for the game itself: its constants and two arrays, read just after the messages and
// before every feature's tables; then the lobby's music and the check of the device, once every table is read.

namespace {

// Each line pairs one static member of Glb with one key of the data, so a new constant needs its
// member in Glb and its line here.
void readConstants(const Shared<JSON>& data)
{
    Data::setConstant(Glb::DIALOG_ANIM_TIME, data, "dialog_anim_time");
    Data::setConstant(Glb::VIP_POINTS_PER_INVITED_FRIEND, data, "vip_points_per_invited_friend");
    Data::setConstant(Glb::VIP_POINTS_PER_DAY, data, "vip_points_per_day");
    Data::setConstant(Glb::BIG_WIN_THRESHOLD, data, "big_win_threshold");
    Data::setConstant(Glb::CHALLENGE_BONUS_CREDITS, data, "challenge_bonus_credits");
    Data::setConstant(Glb::GIFTING_CREDITS, data, "gifting_credits");
    // The key and the member differ in name here, as they do for LOW_CHIPS_MULTIPLIER,
    // INFINITE_SPIN_TIME_ALLOWED and CHARM_SEND_LIMIT, so a search for one name does not find the
    // other.
    Data::setConstant(Glb::DAILY_BONUS_MAX_CHIP_COUNT, data, "bonus_game_menu_max_credits");
    Data::setConstant(Glb::CREDIT_SEND_RETURN_AMOUNT, data, "credit_send_return_amount");
    Data::setConstant(Glb::LOW_CHIPS_MULTIPLIER, data, "low_chips_threshold");
    Data::setConstant(Glb::ROLLUP_MULTIPLIER, data, "rollup_multiplier");
    Data::setConstant(Glb::INITIAL_CREDITS, data, "initial_credits");
    Data::setConstant(Glb::NUMBER_OF_RANDOM_FACTS, data, "number_of_random_facts");
    Data::setConstant(Glb::INFINITE_SPIN_TIME_ALLOWED, data, "default_mobile_spin_wait_time");
    Data::setConstant(Glb::GLOBAL_BASE_WAGER, data, "global_base_wager");
    Data::setConstant(Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS, data, "mobile_auto_close_dialog_seconds_jxt");
    Data::setConstant(Glb::SHOW_TUTORIALS, data, "show_tutorials");
    Data::setConstant(Glb::USE_SWRVE_DATA, data, "use_swrve_data");
    Data::setConstant(Glb::ALLOW_CREDITS_PURCHASE, data, "allow_credits_purchase");
    Data::setConstant(Glb::SPIN_SAFETY_TIMOUT, data, "spin_safety_timeout");
    Data::setConstant(Glb::LIKE_DAILY_VIP_POINTS_REWARD, data, "like_daily_vip_points_reward");
    Data::setConstant(Glb::LIKE_INCENTIVE_VIP_POINTS_REWARD, data, "like_daily_vip_points_reward");
    Data::setConstant(Glb::DEFAULT_BANKROLL_BET_PCT, data, "default_bankroll_bet_pct");
    Data::setConstant(Glb::UNLOCK_HIGH_LIMIT_LOBBY, data, "unlock_high_limit_lobby");
    Data::setConstant(Glb::MOBILE_RESET_HOURS, data, "mobile_reset_hours");
    Data::setConstant(Glb::PROGRESSIVE_JACKPOT_UPDATE, data, "progressive_jackpot_update");
    Data::setConstant(Glb::CHARM_SEND_LIMIT, data, "daily_charm_gifts_limit");
    Data::setConstant(Glb::STARTERPACK_SEC_AFTER_INSTALL, data, "starterpack_sec_after_install");
    Data::setConstant(Glb::STARTERPACK_SEC_REPEAT_PERIOD, data, "starterpack_sec_repeat_period");
    Data::setConstant(Glb::GAMECENTER_SEC_AFTER_INSTALL, data, "gamecenter_sec_after_install");
    Data::setConstant(Glb::GAMECENTER_SEC_REPEAT_PERIOD, data, "gamecenter_sec_repeat_period");
    Data::setConstant(Glb::SURFACING_QUEST_RACE_TO_RICHES_WIN, data, "surfacing_quest_race_to_riches_win");
    Data::setConstant(Glb::SURFACING_MYSTERY_GIFT_WIN, data, "surfacing_mystery_gift_win");
    Data::setConstant(Glb::SURFACING_PROGRESSIVE_WIN, data, "surfacing_progressive_win");
    Data::setConstant(Glb::SURFACING_CHARM_WIN, data, "surfacing_charm_win");
    Data::setConstant(Glb::UNLOCK_ALL_GAMES_MOTD_COOL_DOWN, data, "unlock_all_games_motd_cool_down_in_days");
    Data::setConstant(Glb::RAINY_DAY_MOTD_MIN_LEVEL, data, "rainy_day_motd_min_level");
    Data::setConstant(Glb::LINKED_VIP_MIN_LEVEL, data, "linked_vip_min_level");

    // The number is checked before the cast, because a cast alone would accept a value that no
    // enumerator has. Both ends of the range are allowed: 0 and DAILY_BONUS_MODE_MAX pass
    // unchanged, while -1 or DAILY_BONUS_MODE_MAX + 1 becomes mode 0.
    const int mode = data->getInt("constants.daily_bonus_mode");
    Glb::DAILY_BONUS_MODE = static_cast<Glb::DailyBonus>(mode >= 0 && mode <= Glb::DAILY_BONUS_MODE_MAX ? mode : 0);
}

void readGlobalArrays(const Shared<JSON>& data)
{
    // Both lists are assigned whole, so a second reading replaces the entries of the first and
    // does not add to them.
    Glb::popcornSalePackages = data->getJsonArray("popcorn_sale_packages");
    Glb::progressiveJackpots = data->getJsonArray("progressive_jackpots");
}

// The data is not used: this is a reader only so that it gets a place in the chain.
void startLobbySound(const Shared<JSON>&)
{
    constexpr float introFadeSeconds = 2;
    Audio::playMusic("spookylandingintro", introFadeSeconds, 0, false);
    Audio::switchMusicKey("spookylandingloop", -1);
    Audio::play("lobbyambienceloop0");
}

// This too ignores the data. It is a reader because the texts it shows must have been read by
// then.
void showIncompatibleDeviceDialog(const Shared<JSON>&)
{
    if (MobileUIUtil::isAllowedDevice())
        return;
    const std::string title = Localize::text("incompatible_title");
    // The device's name takes the place of {0} in the translated text; the {0} in the key itself
    // is part of the key.
    const std::string message = Localize::text("incompatible_description_{0}", CommonDeviceInfo::deviceName());
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::IS_WAITING, true), true);
}

} // namespace

// The last argument names the reader that must come first. Renaming a reader means changing each
// registration that names it, as "Glb.globalArrays" names this one.
REGISTER_GLOBAL_DATA_READER("Glb.constants", readConstants, "Localize");
REGISTER_GLOBAL_DATA_READER("Glb.globalArrays", readGlobalArrays, "Glb.constants");
REGISTER_GLOBAL_DATA_READER("Glb.lobbySound", startLobbySound, "CustomPlayerData");
REGISTER_GLOBAL_DATA_READER("Glb.deviceCheck", showIncompatibleDeviceDialog, "Glb.lobbySound");

} // namespace casino
